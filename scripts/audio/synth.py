#!/usr/bin/python3
"""Synthesises the game's music loop and click sound, then encodes them as Ogg Vorbis.

    scripts/audio/synth.py [--out DIR]     (default: assets/audio)

The music is a 72-second piece (80 bpm, 24 bars: three eight-bar phrases over
C - Am - F - G - C - Em - F - G) of soft pad, piano-like arpeggios, a small
melody and a round bass. It is rendered twice in a row and the second pass is
kept, so the reverb and the ringing notes of the end flow into the start: the
file loops without a click or a gap in the sound.
"""
from __future__ import annotations

import argparse
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 44100
BPM = 80
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 24
LOOP = BARS * BAR                      # 72 s

CHORDS = [  # root (MIDI) and chord tones
    (48, [60, 64, 67]), (45, [57, 60, 64]), (41, [57, 60, 65]), (43, [55, 59, 62]),
    (48, [60, 64, 67]), (40, [55, 59, 64]), (41, [57, 60, 65]), (43, [55, 59, 62]),
]

# melody: per bar a list of (beat, midi, beats); None = rest
PHRASE_A = [
    [(0, 76, 1.5), (1.5, 79, .5), (2, 81, 1), (3, 79, 1)],
    [(0, 76, 2), (2, 72, 1), (3, 74, 1)],
    [(0, 72, 1.5), (1.5, 74, .5), (2, 76, 1), (3, 79, 1)],
    [(0, 74, 3)],
    [(0, 76, 1.5), (1.5, 79, .5), (2, 84, 1), (3, 81, 1)],
    [(0, 79, 2), (2, 76, 1), (3, 74, 1)],
    [(0, 72, 1), (1, 74, 1), (2, 76, 1), (3, 69, 1)],
    [(0, 74, 2), (2, 67, 2)],
]
PHRASE_B = [
    [(0, 79, 1), (1, 81, 1), (2, 84, 1.5), (3.5, 81, .5)],
    [(0, 79, 2), (2, 76, 2)],
    [(0, 77, 1), (1, 76, 1), (2, 72, 1), (3, 74, 1)],
    [(0, 71, 2), (2, 74, 2)],
    [(0, 76, 1.5), (1.5, 74, .5), (2, 72, 1), (3, 76, 1)],
    [(0, 79, 3), (3, 76, 1)],
    [(0, 77, 1.5), (1.5, 76, .5), (2, 74, 1), (3, 72, 1)],
    [(0, 74, 4)],
]
PHRASE_C = [
    [(0, 76, 4)], [(0, 72, 4)], [(0, 69, 2), (2, 72, 2)], [(0, 71, 4)],
    [(0, 67, 2), (2, 72, 2)], [(0, 71, 4)], [(0, 69, 2), (2, 72, 2)], [(0, 71, 2), (2, 67, 2)],
]
MELODY = PHRASE_A + PHRASE_B + PHRASE_C


def hz(midi: float) -> float:
    return 440.0 * 2 ** ((midi - 69) / 12)


class Track:
    def __init__(self, seconds: float):
        self.buf = np.zeros((2, int(seconds * RATE) + RATE * 4))

    def add(self, start: float, sig: np.ndarray, pan: float = 0.0, gain: float = 1.0):
        i = int(start * RATE)
        n = min(len(sig), self.buf.shape[1] - i)
        left = np.cos((pan + 1) * np.pi / 4)
        right = np.sin((pan + 1) * np.pi / 4)
        self.buf[0, i:i + n] += sig[:n] * left * gain
        self.buf[1, i:i + n] += sig[:n] * right * gain


def env_adsr(n, attack, release, total_len=None):
    t = np.arange(n) / RATE
    e = np.minimum(1.0, t / max(attack, 1e-4))
    if total_len is not None:
        rel_start = total_len
        e *= np.clip(1 - (t - rel_start) / release, 0, 1)
    return e


def piano(midi, dur, vel=1.0):
    """Piano-like tone: stretched partials, each decaying faster than the last."""
    f = hz(midi)
    length = dur + 1.6
    t = np.arange(int(length * RATE)) / RATE
    s = np.zeros_like(t)
    for k in range(1, 8):
        fk = k * f * (1 + 0.0003 * k * k)
        if fk > 9000:
            break
        amp = (1 / k ** 1.5) * (1.0 if k == 1 else 0.8)
        s += amp * np.sin(2 * np.pi * fk * t + k) * np.exp(-t * (0.9 + 0.9 * k))
    a = np.minimum(1, t / 0.006)
    damp = np.clip(1 - (t - dur) / 0.9, 0, 1) ** 2   # key released: softer, quicker end
    return s * a * np.where(t < dur, 1.0, damp) * vel


def pad(midi, dur):
    """Soft pad: two slightly detuned tones with a gentle second harmonic."""
    f = hz(midi)
    length = dur + 2.0
    t = np.arange(int(length * RATE)) / RATE
    out = []
    for det in (-0.0018, 0.0018):
        ff = f * (1 + det)
        s = np.sin(2 * np.pi * ff * t) + 0.22 * np.sin(2 * np.pi * 2 * ff * t + 0.5) \
            + 0.06 * np.sin(2 * np.pi * 3 * ff * t + 1.0)
        out.append(s)
    e = np.minimum(1, t / 1.2) * np.clip(1 - (t - dur) / 2.0, 0, 1)
    e *= 0.85 + 0.15 * np.sin(2 * np.pi * 0.17 * t)
    return out[0] * e, out[1] * e


def bass(midi, dur):
    f = hz(midi)
    length = dur + 0.6
    t = np.arange(int(length * RATE)) / RATE
    s = np.sin(2 * np.pi * f * t) + 0.25 * np.sin(2 * np.pi * 2 * f * t) * np.exp(-t * 3)
    e = np.minimum(1, t / 0.02) * np.exp(-t * 0.9) * np.clip(1 - (t - dur) / 0.5, 0, 1)
    return s * e


def bell(midi, length=2.5):
    """A small FM chime for the phrase starts."""
    f = hz(midi)
    t = np.arange(int(length * RATE)) / RATE
    mod = 1.4 * np.exp(-t * 2.5) * np.sin(2 * np.pi * f * 3.5 * t)
    return np.sin(2 * np.pi * f * t + mod) * np.exp(-t * 1.8) * np.minimum(1, t / 0.012)


def render_pass(tr: Track, offset: float):
    for bar in range(BARS):
        root, tones = CHORDS[bar % 8]
        t0 = offset + bar * BAR
        phrase = bar // 8
        # pad, held for the whole bar and overlapping into the next
        for m in tones:
            l, r = pad(m, BAR + 0.3)
            tr.add(t0, l, -0.6, 0.055)
            tr.add(t0, r, 0.6, 0.055)
        # bass on beats 1 and 3
        tr.add(t0, bass(root, 2 * BEAT), 0, 0.32)
        tr.add(t0 + 2 * BEAT, bass(root + (7 if bar % 2 else 12), 2 * BEAT), 0, 0.22)
        # arpeggio in eighths, quieter in the last phrase
        up = [tones[0], tones[1], tones[2], tones[0] + 12, tones[2], tones[1], tones[0] + 12, tones[2]]
        for k, m in enumerate(up):
            if phrase == 2 and k % 2:
                continue
            vel = 0.55 if k % 2 == 0 else 0.4
            tr.add(t0 + k * BEAT / 2, piano(m, BEAT / 2 * 1.6, vel), -0.35 if k % 2 else 0.35,
                   0.14 if phrase < 2 else 0.11)
        # melody
        for beat, m, beats in MELODY[bar]:
            tr.add(t0 + beat * BEAT, piano(m, beats * BEAT * 0.95, 0.9), 0.05, 0.2)
        if bar % 8 == 0:
            tr.add(t0, bell(84 if phrase != 1 else 91), 0.3, 0.05)


def reverb(x: np.ndarray, seconds=2.2, wet=0.27, seed=7) -> np.ndarray:
    """Convolution with a decaying, darkened noise burst (a small hall)."""
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    out = np.empty_like(x)
    for ch in range(x.shape[0]):
        ir = rng.standard_normal(n) * np.exp(-t * 3.2)
        # darken: a one-pole low-pass run through a cumulative filter in the frequency domain
        size = 1 << int(np.ceil(np.log2(x.shape[1] + n)))
        freqs = np.fft.rfftfreq(size, 1 / RATE)
        lp = 1 / (1 + (freqs / 3500.0) ** 2)
        ir_f = np.fft.rfft(ir, size) * lp
        ir_f /= np.sqrt(np.sum(np.abs(ir_f) ** 2) / size)
        y = np.fft.irfft(np.fft.rfft(x[ch], size) * ir_f, size)[:x.shape[1]]
        out[ch] = x[ch] + wet * y
    return out


def music() -> np.ndarray:
    tr = Track(2 * LOOP)
    render_pass(tr, 0.0)
    render_pass(tr, LOOP)
    wet = reverb(tr.buf)
    n = int(LOOP * RATE)
    seg = wet[:, n:2 * n]
    # the first pass's tails that ran past its end now sit at the start of seg,
    # exactly as they will when the file repeats
    seg -= seg.mean(axis=1, keepdims=True)
    peak = np.max(np.abs(seg))
    return seg / peak * 0.7


def click() -> np.ndarray:
    """A short soft wooden 'tock'."""
    n = int(0.09 * RATE)
    t = np.arange(n) / RATE
    f = 620 + 900 * np.exp(-t * 90)
    phase = 2 * np.pi * np.cumsum(f) / RATE
    body = np.sin(phase) * np.exp(-t * 55)
    rng = np.random.default_rng(3)
    noise = rng.standard_normal(n) * np.exp(-t * 400)
    noise = np.convolve(noise, np.ones(6) / 6, mode="same")
    s = body + 0.25 * noise
    s *= np.minimum(1, t / 0.0015)
    s[-int(0.01 * RATE):] *= np.linspace(1, 0, int(0.01 * RATE))
    s = s / np.max(np.abs(s)) * 0.5
    return np.vstack([s, s])


def write_wav(path: Path, x: np.ndarray):
    data = (np.clip(x, -1, 1) * 32767).astype("<i2").T.copy()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def encode(x: np.ndarray, out: Path, quality: int, mono=False):
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as d:
        wav = Path(d) / "x.wav"
        write_wav(wav, x[:1] if mono else x)
        # a fixed stream serial keeps the output identical from run to run
        subprocess.run(["oggenc", "--quiet", "--serial", "20240901", "-q", str(quality),
                        "-o", str(out), str(wav)], check=True)


def main():
    here = Path(__file__).resolve()
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=str(here.parents[2] / "assets" / "audio"))
    a = ap.parse_args()
    out = Path(a.out)
    encode(music(), out / "music_1775842056939.ogg", 3)
    encode(click(), out / "ui_click.ogg", 4, mono=True)
    print(f"wrote {out}/music_1775842056939.ogg and {out}/ui_click.ogg")


if __name__ == "__main__":
    main()
