/*
 * Edits the new student's name, sex, attributes and outfit directly in Global, so this object
 * itself holds little more than the open tab. Button names arrive through press(), which checks
 * them against controls() and passes them to the matching edit; each edit ends by emitting
 * changed, some of them through init_portrait(). Outfits are indices into picture lists that
 * depend on sex, and init_portrait() must refresh the list lengths before step_part() can wrap
 * correctly. Confirming on the attribute tab with a usable name leads to the talent screen.
 */
#include "game/start/appearance_editor.h"

#include <algorithm>
#include <iterator>

#include "engine/text.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#include "game/messages/tips_manager.h"
#include "game/start/choose_talents.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

struct PartLabel {
  const char* part;
  const char* label;
};
constexpr PartLabel ROWS[] = {{"hair", "发型"},  {"eyes", "眼睛"},  {"eyebrush", "眉毛"},
                              {"nose", "鼻子"},  {"mouth", "嘴唇"}, {"cloth", "服装"}};

const char* const BOY_NAMES[] = {"李明", "王华", "张伟", "杨勇", "赵强"};
const char* const GIRL_NAMES[] = {"刘芳", "陈静", "黄丽", "周娜", "孙敏"};
constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";

std::string gender_of(const std::string& sex) { return sex == "男" ? "male" : "female"; }

// Both the draw and the counts take their lists from here, so an index drawn for a part fits the
// count stored for it. Without game data the built-in list for the same sex and part is used.
std::vector<std::string> part_list(const Game& game, const std::string& sex, const std::string& part) {
  const std::string gender = gender_of(sex);
  if (const GameData* data = game.game_data()) return data->picture_list(gender, part);
  return GameData::builtin_picture_list(DataManager::lihui_list_name(gender, part));
}

// Blanks around the name, the wide blank of Chinese input included.
std::string trimmed(std::string_view s) {
  // Loops because removing a wide blank can uncover ordinary blanks and the reverse: a name
  // preceded by a space, a wide blank and another space needs two passes. A name made only of
  // blanks comes out empty, which on_confirm_pressed() refuses.
  for (;;) {
    s = engine::trim(s);
    if (s.substr(0, IDEOGRAPHIC_SPACE.size()) == IDEOGRAPHIC_SPACE)
      s.remove_prefix(IDEOGRAPHIC_SPACE.size());
    else if (s.size() >= IDEOGRAPHIC_SPACE.size() && s.substr(s.size() - IDEOGRAPHIC_SPACE.size()) == IDEOGRAPHIC_SPACE)
      s.remove_suffix(IDEOGRAPHIC_SPACE.size());
    else
      return std::string(s);
  }
}

// The first `n` characters of UTF-8 text.
std::string first_characters(const std::string& text, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character. With
    // 李明 (six bytes) and n = 1, the second character begins at byte 3 and bytes 0 to 2 are
    // returned, so no character is cut in half.
    const bool starts_character = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts_character && count++ == n) return text.substr(0, i);
  }
  return text;
}

bool ends_with(const std::string& s, std::string_view suffix) {
  // Strictly longer than the suffix, so the part name left after cutting it off is never empty.
  return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

AppearanceEditor::AppearanceEditor(Game& game) : game_(game) {
  Global* global = game_.global();
  if (!global) return;
  // A name already in the run means the student was edited before. That branch only recounts the
  // parts and keeps attributes and outfits, while a fresh run rolls everything.
  if (!global->player_name.empty()) global->game_type = RECORDED;
  if (global->game_type == RECORDED) {
    init_portrait();
    if (global->player_name.empty()) random_name();
  } else {
    random_name();
    random_attr();
    random_outfits();
  }
}

const std::string& AppearanceEditor::player_name() const { return game_.global()->player_name; }
const std::string& AppearanceEditor::sex() const { return game_.global()->player_sex; }
const Value& AppearanceEditor::outfits() const { return game_.global()->outfits; }
const Value& AppearanceEditor::attributes() const { return game_.global()->attrs; }

std::vector<OutfitRow> AppearanceEditor::outfit_rows() const {
  std::vector<OutfitRow> rows;
  // Stored indices start at 0 and the row shows them from 1, so index 0 reads as 1.
  for (const PartLabel& row : ROWS) rows.push_back({row.part, row.label, get_int(outfits(), row.part, 0) + 1});
  return rows;
}

std::vector<std::string> AppearanceEditor::controls() const {
  std::vector<std::string> out{RANDOM_NAME, diy_type_ == ATTR_TAB ? CHANGE_FACE : CHANGE_ATTR, RANDOM, CONFIRM};
  if (diy_type_ == FACE_TAB) {
    out.emplace_back(SEX);
    for (const PartLabel& row : ROWS) {
      out.push_back(std::string(row.part) + LEFT);
      out.push_back(std::string(row.part) + RIGHT);
    }
  }
  return out;
}

bool AppearanceEditor::press(const std::string& control) {
  // Only buttons of the open tab are accepted. This also lets the last branch below assume a
  // "_right" name, since every other offered control has been handled by then.
  const auto offered = controls();
  if (std::find(offered.begin(), offered.end(), control) == offered.end()) return false;
  if (control == RANDOM_NAME)
    random_name();
  else if (control == CHANGE_FACE)
    switch_tab(FACE_TAB);
  else if (control == CHANGE_ATTR)
    switch_tab(ATTR_TAB);
  else if (control == RANDOM)
    on_random_pressed();
  else if (control == CONFIRM)
    on_confirm_pressed();
  else if (control == SEX)
    toggle_sex();
  else if (ends_with(control, LEFT))
    step_part(control.substr(0, control.size() - std::string_view(LEFT).size()), -1);
  else
    step_part(control.substr(0, control.size() - std::string_view(RIGHT).size()), +1);
  return true;
}

Value AppearanceEditor::describe() const {
  Value rows = Value::array();
  for (const OutfitRow& row : outfit_rows()) rows.push_back(Value{{"label", row.label}, {"number", row.number}});
  return Value{{"screen", NAME}, {"tab", diy_type_},    {"name", player_name()},
               {"sex", sex()},   {"outfits", rows},     {"attrs", attributes()}};
}

void AppearanceEditor::set_name(const std::string& text) {
  game_.global()->player_name = first_characters(text, MAX_NAME_LENGTH);
  changed.emit();
}

void AppearanceEditor::random_name() {
  Global* global = game_.global();
  if (DataManager* data = game_.data_manager()) {
    global->player_name = data->generate_random_name(gender_of(global->player_sex));
  } else {
    // Both tables need the same number of names: with different lengths the conditional would
    // yield a plain pointer, and std::size below would not compile.
    const auto& names = global->player_sex == "男" ? BOY_NAMES : GIRL_NAMES;
    global->player_name = names[game_.rng().randi() % std::size(names)];
  }
  changed.emit();
}

void AppearanceEditor::random_attr() {
  Global* global = game_.global();
  const DataManager* data = game_.data_manager();
  const long long lo = data ? to_int(data->get_config("player_attr_min", 5), 5) : 5;
  const long long hi = data ? to_int(data->get_config("player_attr_max", 95), 95) : 95;
  // Anything that is not an object is replaced first, because the loop writes by key. Keys outside
  // ALL_ATTRS in an existing object are left alone.
  if (!global->attrs.is_object()) global->attrs = Value::object();
  for (const AttrName& a : ALL_ATTRS) global->attrs[std::string(a.key)] = game_.rng().randi_range(lo, hi);
  changed.emit();
}

void AppearanceEditor::random_outfits() {
  Global* global = game_.global();
  Value drawn = Value::object();
  for (const Value& part : global->cloth_ind) {
    // A part without pictures gets index 0 and skips the draw, since a modulo by zero is
    // undefined.
    const std::size_t size = part_list(game_, global->player_sex, part.get<std::string>()).size();
    drawn[part.get<std::string>()] = size == 0 ? 0 : static_cast<long long>(game_.rng().randi() % size);
  }
  global->outfits = drawn;
  // Recounts the parts for the current sex and emits changed, so no separate signal is needed
  // here.
  init_portrait();
}

void AppearanceEditor::init_portrait() {
  Global* global = game_.global();
  Value counts = Value::array();
  for (const Value& part : global->cloth_ind) {
    const std::size_t size = part_list(game_, global->player_sex, part.get<std::string>()).size();
    // At least 1 even for an empty list, so that stepping such a part simply stays at index 0.
    counts.push_back(std::max<std::size_t>(1, size));
  }
  global->cloth_max = counts;
  changed.emit();
}

void AppearanceEditor::step_part(const std::string& part, int step) {
  Global* global = game_.global();
  long long count = 1;
  // cloth_max runs parallel to cloth_ind, entry by entry. A part found in neither keeps a count of
  // 1 and therefore index 0.
  for (std::size_t i = 0; i < global->cloth_ind.size() && i < global->cloth_max.size(); ++i)
    if (global->cloth_ind[i] == part) count = std::max(1LL, to_int(global->cloth_max[i], 1));
  long long index = get_int(global->outfits, part, 0);
  // An index the lists no longer hold shows the first picture; step from there.
  if (index < 0 || index >= count) index = 0;
  // With a count of 3, stepping right from index 2 gives 0 and stepping left from 0 gives 2.
  if (step > 0)
    index = index >= count - 1 ? 0 : index + 1;
  else
    index = index == 0 ? count - 1 : index - 1;
  global->outfits[part] = index;
  changed.emit();
}

void AppearanceEditor::toggle_sex() {
  Global* global = game_.global();
  global->player_sex = global->player_sex == "男" ? "女" : "男";
  // The picture lists differ by sex, so the old indices would point at unrelated pictures or past
  // the end; a full new draw replaces them.
  random_outfits();
}

void AppearanceEditor::switch_tab(const std::string& tab) {
  diy_type_ = tab == FACE_TAB ? FACE_TAB : ATTR_TAB;
  changed.emit();
}

void AppearanceEditor::on_random_pressed() {
  if (diy_type_ == FACE_TAB)
    random_outfits();
  else
    random_attr();
}

void AppearanceEditor::on_confirm_pressed() {
  // From the appearance tab, confirm only returns to the attributes; the screen is left by
  // confirming there.
  if (diy_type_ == FACE_TAB) return switch_tab(ATTR_TAB);
  Global* global = game_.global();
  const std::string name = trimmed(global->player_name);
  if (name.empty()) {
    if (TipsManager* tips = game_.tips_manager()) tips->show_float(EMPTY_NAME_TEXT);
    return;
  }
  global->player_name = name;
  // Makes the constructor take the keeping branch when the player returns to this screen.
  global->game_type = RECORDED;
  change_screen_now(game_, ChooseTalents::NAME);
}

}  // namespace veltrano
