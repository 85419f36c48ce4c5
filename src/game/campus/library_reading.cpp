/*
 * Runs a library visit in two steps, an offer and a confirmation. The offer checks the limits,
 * takes the book stored in turn_date or draws one, and asks the player. Confirming spends the
 * action point, counts the read, replaces the stored book and then rolls the outcome from the
 * player's state. Both steps share the week's flags in turn_date, so the weekly reset governs the
 * count and the book together.
 */
#include "game/campus/library_reading.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/campus/campus_context.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

// Three books for each of thirteen attributes, so an equal draw over the books is also an equal
// draw over the attributes. The second text must be a name that attr_key_of_name knows, or the
// reading raises no attribute.
const std::array<LibraryBook, 39> LibraryReading::BOOKS{{
    {"人生的智慧", "智商"},   {"时间简史", "智商"},       {"数学的魅力", "智商"},
    {"人性的弱点", "情商"},   {"沟通的艺术", "情商"},     {"九型人格", "情商"},
    {"超越死亡", "勇气"},     {"活出生命的意义", "勇气"}, {"杀死一只知更鸟", "勇气"},
    {"美学", "审美"},         {"艺术的故事", "审美"},     {"人间词话", "审美"},
    {"活着", "感受"},         {"黄金时代", "感受"},       {"钢铁是怎样炼成的", "感受"},
    {"道德经", "品德"},       {"法律的道德性", "品德"},   {"民法", "品德"},
    {"设计心理学", "设计"},   {"色彩搭配", "设计"},       {"素描基础", "设计"},
    {"音乐理论基础", "音乐"}, {"聆听音乐", "音乐"},       {"怎样歌唱", "音乐"},
    {"C和指针", "计算机"},    {"算法设计", "计算机"},     {"汇编语言", "计算机"},
    {"营销管理", "管理"},     {"管理学", "管理"},         {"管理的实践", "管理"},
    {"演员的自我修养", "表演"}, {"世界戏剧史", "表演"},   {"表演心理学", "表演"},
    {"如何写出好故事", "写作"}, {"成为作家", "写作"},     {"故事", "写作"},
    {"英美文学史", "外语"},   {"翻译的技巧", "外语"},     {"英语语法精要", "外语"},
}};

Value LibraryReading::generate_new_book() {
  // The previous book is not excluded, so the same title can come up twice in a row.
  const LibraryBook& book = BOOKS[ctx_.game.rng().pick_index(BOOKS.size())];
  Value record{{"name", book.name}, {"attr", book.attr}};
  ctx_.global().turn_date["current_book"] = record;
  return record;
}

void LibraryReading::handle_read_book_event() {
  Global& global = ctx_.global();
  if (!ctx_.has_energy_for("读书")) return float_tip(ctx_.game, "行动点不足，读书需要1点精力");
  if (get_int(global.turn_date, "read_book_count") >= READS_PER_WEEK)
    return float_tip(ctx_.game, "一周只能看3次书，请下周再来。");
  Value book = get(global.turn_date, "current_book");
  // Drawn only when the week has no book yet. Declining leaves it stored, so asking again offers
  // the same title and cannot be used to reroll.
  if (!book.is_object()) book = generate_new_book();
  const std::string question = fmt::sprintf("今天可以借的书是《%s》，要不要读呢？", get_str(book, "name"));
  if (auto* tips = ctx_.game.tips_manager())
    tips->show_confirm(question, ctx_.guarded([this, book] { confirm_read_book(book); }));
}

void LibraryReading::confirm_read_book(const Value& book_data) {
  Global& global = ctx_.global();
  // Checked again because the answer comes later than the offer.
  if (!ctx_.has_energy_for("读书")) return float_tip(ctx_.game, "行动点不足");
  ctx_.spend_energy_for("读书");
  global.turn_date["read_book_count"] = get_int(global.turn_date, "read_book_count") + 1;
  // The next book is stored before this one is scored. That does not disturb the reading, since
  // book_data is the copy held by the confirm handler, not the stored record.
  generate_new_book();

  const std::string title = get_str(book_data, "name");
  const std::string attr_name = get_str(book_data, "attr");
  const std::string grade = global.calculate_event_result_with_state();
  engine::Rng& rng = ctx_.game.rng();
  // A gain of zero marks a failed reading. The action point and the weekly read are still used,
  // but tiredness, mood and the attribute stay as they were and the popup gets no changes.
  long long gain = 0;
  std::string text = "你状态不佳，看不进去书，在图书馆玩了一天手机。";
  if (grade == "好") {
    gain = rng.randi_range(8, 10);
    text = fmt::sprintf("你沉浸在《%s》的世界中，感觉受益匪浅。", title);
  } else if (grade == "中") {
    gain = rng.randi_range(5, 7);
    text = fmt::sprintf("你读完了《%s》，虽然有些地方不太懂，但还是有所收获。", title);
  }

  Value changes = Value::object();
  if (gain > 0) {
    const long long fatigue = rng.randi_range(7, 10);
    const long long mood_loss = rng.randi_range(2, 5);
    ctx_.change_resource("tired", fatigue);
    ctx_.change_resource("feeling", -mood_loss);
    const std::string key(attr_key_of_name(attr_name));
    if (!key.empty()) {
      const DataManager* data = ctx_.game.data_manager();
      const long long cap = data ? get_int(get(data->attributes_data, key), "max_value", 999) : 999;
      // The attribute stops at the maximum from the data, or 999 when none is given: 995 with a
      // gain of 8 is stored as 999.
      global.attrs[key] = std::min(get_int(global.attrs, key) + gain, cap);
    }
    changes[attr_name] = gain;
    changes["tired"] = fatigue;
    changes["feeling"] = -mood_loss;
  }
  ctx_.result_popup(text, grade, changes);
  ctx_.redraw();
}

}  // namespace veltrano
