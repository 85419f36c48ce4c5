"""The pictures and sounds the game looks up, and a check that the set is complete.

The names are the ones the game's code uses; keep the exact spellings
(achivement_icon.png, consume.png, the blank in "b_hair (1).png").
"""
from __future__ import annotations

from PIL import Image

from .common import ASSETS
from . import portraits, tiles

PORTRAIT_SIZE = (portraits.W, portraits.H)

LOCATION = sorted([
    "anmo", "bangonglou", "canjiahuodong", "caochang", "chifan", "dangqunyan", "dushu",
    "gongyihuodong", "gongyuan", "gouwu", "guangchang", "huodongzhongxin", "jubanhuodong",
    "juchang", "kanbisai", "kanyanchu", "likai", "meirong", "peixunjigou", "shetuan", "shitang",
    "sushe", "tingqupingjia", "tiyuguan", "tushuguan", "waiyujiao", "wodeshetuan", "xianguang",
    "xiuxi", "xueshenghui", "xuexichangge", "xuexihuihua", "xuexijisuanji", "xuexixiezuo",
    "xueyuan", "yishuguan", "yiwushi", "youleyuan", "youwan", "yundong"])

PART_COUNTS = {
    "b": {"cloth": 19, "eyebrush": 5, "eyes": 7, "hair": 9, "mouth": 3, "nose": 4},
    "g": {"cloth": 12, "eyebrush": 5, "eyes": 8, "hair": 19, "mouth": 5, "nose": 4},
}

NAMED_UI = [
    "UI/new_ui/event_di_01.png", "UI/new_ui/event_di_02.png", "UI/new_ui/event_di_03.png",
    "UI/COMPUTER/CourseSelect.png", "UI/COMPUTER/SendResume.png", "UI/COMPUTER/Email.png",
    "UI/COMPUTER/consume.png", "UI/COMPUTER/Draw.png", "UI/COMPUTER/Code.png",
    "UI/COMPUTER/Write.png", "UI/COMPUTER/WatchVideo.png", "UI/COMPUTER/Play.png",
    "UI/computer_app.png",
    "UI/new_ui/pattern2.png", "UI/new_ui/pattern3.png",
    "UI/new_ui/normal_di_09.png", "UI/new_ui/normal_di_10.png", "UI/new_ui/normal_di_11.png",
    "UI/attr_di.png", "UI/attr_di_1.png",
    "UI/ending_icon_1.png", "UI/achivement_icon.png", "UI/chengjiu.png",
] + [f"UI/new_ui/{p}_icon.png" for p in (
    "step_by_step", "follow_heart", "fame_seeker", "calm_collected", "realist", "idealist",
    "broad_interests", "deep_diver")]

# pictures the layouts need whose paths this project chose
CHOSEN_UI = [
    "UI/new_ui/grade_good.png", "UI/new_ui/grade_middle.png", "UI/new_ui/grade_bad.png",
    "UI/new_ui/tips_unread.png", "UI/new_ui/tips_read.png", "UI/new_ui/help_panel.png",
    "UI/new_ui/cost_money.png", "UI/new_ui/cost_energy.png", "UI/new_ui/readonly_icon.png",
    "UI/new_ui/admission_letter.png", "UI/new_ui/popup_panel.png",
    "UI/new_ui/event_tip_panel.png", "UI/new_ui/button_primary.png",
    "UI/new_ui/button_secondary.png",
] + [f"UI/new_ui/medal_{tier}.png" for tier in ("plain", "bronze", "silver", "gold")]

SOUNDS = ["audio/music_1775842056939.ogg", "audio/ui_click.ogg"]


def portrait_files():
    out = [portraits.body_path(p) for p in ("b", "g")]
    for prefix, parts in PART_COUNTS.items():
        for part, n in parts.items():
            out += [portraits.part_path(prefix, part, i) for i in range(1, n + 1)]
    return out


def expected():
    return (portrait_files() + [f"UI/LOCATION/{n}.png" for n in LOCATION] + NAMED_UI + CHOSEN_UI
            + SOUNDS)


def check(root=ASSETS) -> list[str]:
    """Returns a list of problems; empty when the set is complete and consistent."""
    problems = []
    for rel in expected():
        f = root / rel
        if not f.is_file() or f.stat().st_size == 0:
            problems.append(f"missing: {rel}")
            continue
        if rel.endswith(".png"):
            with Image.open(f) as im:
                im = im.convert("RGBA")
                if im.getchannel("A").getextrema()[1] == 0:
                    problems.append(f"fully transparent: {rel}")
                if rel.startswith("LIHUI/") and im.size != PORTRAIT_SIZE:
                    problems.append(f"portrait layer {rel} is {im.size}, not {PORTRAIT_SIZE}")
                if rel.startswith("UI/LOCATION/") and im.size != (tiles.S, tiles.S):
                    problems.append(f"tile picture {rel} is {im.size}")
    # the generators and this list agree
    for prefix, parts in PART_COUNTS.items():
        for part, n in parts.items():
            if len(portraits.PARTS[prefix][part]) != n:
                problems.append(f"generator makes {len(portraits.PARTS[prefix][part])} {prefix}_{part}, expected {n}")
    if sorted(tiles.PICTURES) != LOCATION:
        problems.append("tile generator and location list differ")
    return problems
