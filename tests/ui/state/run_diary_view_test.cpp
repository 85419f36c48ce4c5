// The diary "大学日志" in the window: opened from the main screen, newest
// week first, names drawn as they were typed, closed again.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include "game/state/run_diary.h"
#include "game/messages/markup.h"
#include "support_qt/endings_window.h"
#include "ui/state/run_diary_view.h"

namespace veltrano {
namespace {

using test::EndingsWindow;

// Parses the label's text as HTML and returns what a player would read, so an escaped "&lt;b&gt;"
// comes back as "<b>" and can be compared with the typed name.
QString shown(QLabel* label) {
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// Collects the texts of the visible labels with this name, in the order find_all() gives them.
// With rich set, each goes through shown(); otherwise the raw label text is taken.
QStringList texts_of(EndingsWindow& ui, const char* name, bool rich) {
  QStringList out;
  for (QLabel* label : ui.find_all<QLabel>(name)) out << (rich ? shown(label) : label->text());
  return out;
}

// Opens the diary twice: once with no entries, for the empty notice, and again after six entries
// in weeks 1, 2 and 8. The first view is closed before anything is noted, so the second has to
// show the new entries.
TEST(RunDiaryView, TheMainScreenOpensTheDiaryNewestWeekFirst) {
  EndingsWindow ui;
  ui.change_screen("main");
  ui.settle();
  ui.click(ui.find<QPushButton>("diary"));
  ui.settle();
  ASSERT_NE(ui.top<ui::RunDiaryView>(), nullptr);
  EXPECT_NE(ui.find<QLabel>("empty"), nullptr);
  ui.click(ui.find<QPushButton>("close"));
  ui.frames();
  EXPECT_EQ(ui.top<ui::RunDiaryView>(), nullptr);

  Global& g = ui.global();
  // The name holds both a colour tag and an HTML tag, so it would lose characters if either kind
  // of markup were interpreted on the way to the label.
  const std::string typed = "小雨[color=#ff0000]<b>";
  g.current_week = 1;
  note_in_diary(ui.game(), DiaryKind::Encounter, "认识了室友", markup::escape_name(typed) + "、周晴");
  note_action(ui.game(), "运动", "好", Value{{"tizhi", 6}, {"tired", 5}});
  g.current_week = 2;
  note_in_diary(ui.game(), DiaryKind::Event, "打瞌睡", "选择「洗把脸」，心情 -5 感受 +15");
  // An empty change object gives this entry a title but no detail line, which is why six titles
  // are expected below but five details.
  note_action(ui.game(), "读书：《小王子》", "坏", Value::object());
  g.current_week = 8;
  note_in_diary(ui.game(), DiaryKind::Term, "大一上期末", "绩点3.0，班级第4名，学分+18");
  note_in_diary(ui.game(), DiaryKind::Career, "投递简历", "远帆科技 · 前端实习生");

  ui.click(ui.find<QPushButton>("diary"));
  ui.settle();
  ASSERT_NE(ui.top<ui::RunDiaryView>(), nullptr);
  EXPECT_EQ(ui.find<QLabel>("empty"), nullptr);
  EXPECT_EQ(texts_of(ui, "diary_week", false),
            (QStringList{QStringLiteral("大一上 第8周"), QStringLiteral("大一上 第2周"), QStringLiteral("大一上 第1周")}));
  const QStringList titles = texts_of(ui, "entry_title", true);
  ASSERT_EQ(titles.size(), 6);
  EXPECT_EQ(titles[0], QStringLiteral("投递简历"));
  EXPECT_EQ(titles[5], QStringLiteral("认识了室友"));
  const QStringList details = texts_of(ui, "entry_detail", true);
  ASSERT_EQ(details.size(), 5);  // the book read badly changed nothing
  // With the newest entry first, the last detail belongs to the first one noted, the meeting in
  // week 1 with the typed name.
  EXPECT_EQ(details.last(), QString::fromStdString(typed) + QStringLiteral("、周晴"));
  ui.save_shot("diary");

  ui.click(ui.find<QPushButton>("close"));
  ui.frames();
  EXPECT_EQ(ui.top<ui::RunDiaryView>(), nullptr);
  EXPECT_EQ(ui.screen(), "main");
}

}  // namespace
}  // namespace veltrano
