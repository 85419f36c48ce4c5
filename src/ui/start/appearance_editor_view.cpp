/*
 * Builds the widgets of both tabs once and lets refresh() decide which of them show. Clicks and
 * typing go to the model as control names or set_name(), and the model link brings changes back
 * through refresh(), which rereads everything. The view stores no choice of its own, so the model
 * stays the one source for tab, name, sex, outfits and attributes.
 */
#include "ui/start/appearance_editor_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "game/core/game.h"
#include "game/start/appearance_editor.h"
#include "game/state/global.h"
#include "ui/framework/qt_text.h"
#include "ui/start/creation_chrome.h"
#include "ui/theme/theme.h"
#include "ui/widgets/attribute_grid.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano::ui {

namespace {
// The right column takes what the stage leaves between x = 352 and the margin; the portrait frame
// stops 16 px short of it, at x = 336.
constexpr int RIGHT_X = 352, RIGHT_W = STAGE_WIDTH - RIGHT_X - MARGIN;
// Shared by the attribute grid and the selector card, which take turns in it. It ends at y = 1100,
// 40 px above the bottom buttons.
constexpr QRect LOWER{MARGIN, 700, STAGE_WIDTH - 2 * MARGIN, 400};
}  // namespace

AppearanceEditorView::AppearanceEditorView(ViewContext& ctx, AppearanceEditor& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName(AppearanceEditor::NAME);
  setGeometry(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  screen_title(QStringLiteral("创建角色"), this);

  attr_tab_ = control_button(model_, AppearanceEditor::CHANGE_ATTR, QStringLiteral("属性"), "ghost",
                             QRect(MARGIN + 100, 120, 220, 72), this);
  face_tab_ = control_button(model_, AppearanceEditor::CHANGE_FACE, QStringLiteral("外观"), "ghost",
                             QRect(STAGE_WIDTH - MARGIN - 320, 120, 220, 72), this);
  // The open tab's button is the disabled one: it wears the selected face.
  for (QPushButton* tab : {attr_tab_, face_tab_})
    tab->setStyleSheet(QStringLiteral("QPushButton:disabled { background: %1; color: white; border: 3px solid %2; }")
                           .arg(theme::CORAL.name(), theme::CORAL_DARK.name()));

  auto* stage = new QFrame(this);
  stage->setProperty("panel", "soft");
  stage->setGeometry(MARGIN, 220, RIGHT_X - MARGIN - 16, 450);
  portrait_ = new PortraitView(ctx.assets, ctx.game.game_data(), stage);
  portrait_->setGeometry(10, 10, stage->width() - 20, stage->height() - 10);

  auto* side = new QFrame(this);
  side->setProperty("panel", "card");
  side->setGeometry(RIGHT_X, 220, RIGHT_W, 450);
  theme::plain_label(QStringLiteral("姓名"), 28, true, side)->setGeometry(28, 28, 200, 44);
  name_field_ = new QLineEdit(side);
  name_field_->setObjectName("name");
  name_field_->setFont(theme::font(32, true));
  // QLineEdit counts UTF-16 units, whereas set_name() receives UTF-8: a common Chinese character
  // is one unit here and three bytes there.
  name_field_->setMaxLength(static_cast<int>(AppearanceEditor::MAX_NAME_LENGTH));
  name_field_->setPlaceholderText(QStringLiteral("输入姓名"));
  name_field_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 3px solid %1; border-radius: 18px; "
                                            "padding: 6px 14px; }")
                                 .arg(theme::PAPER_EDGE.name()));
  name_field_->setGeometry(28, 80, RIGHT_W - 56, 76);
  // textEdited fires for the user's edits only, not for setText(), so refresh() can write a name
  // into the field without sending it back to the model.
  connect(name_field_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.set_name(text.toStdString()); });
  control_button(model_, AppearanceEditor::RANDOM_NAME, QStringLiteral("随机姓名"), "ghost",
                 QRect(28, 172, RIGHT_W - 56, 72), side);

  // The hint and the sex controls below start at the same y = 280. They may overlap because
  // refresh() shows the hint on the attribute tab and the other two on the face tab.
  hint_ = theme::plain_label(QStringLiteral("点「随机」重新分配属性，在「外观」里可以换性别、发型和服装。"), 24, false, side, true,
                             QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  hint_->setGeometry(28, 280, RIGHT_W - 56, 140);
  sex_caption_ = theme::plain_label(QStringLiteral("性别"), 28, true, side);
  sex_caption_->setGeometry(28, 280, 120, 44);
  // Created without a caption; refresh() writes the current sex on it.
  sex_ = control_button(model_, AppearanceEditor::SEX, QString(), "primary", QRect(28, 332, RIGHT_W - 56, 80), side);

  grid_ = new AttributeGrid(ctx.assets, this);
  grid_->setGeometry(LOWER);
  // Has to run before the first refresh(), which looks up the number labels made here.
  build_selectors();

  control_button(model_, AppearanceEditor::RANDOM, QStringLiteral("随机"), "secondary",
                 QRect(MARGIN + 36, 1140, 280, 100), this);
  control_button(model_, AppearanceEditor::CONFIRM, QStringLiteral("确认"), "primary",
                 QRect(STAGE_WIDTH - MARGIN - 316, 1140, 280, 100), this);

  // Linked only when all the widgets exist, so a callback cannot meet a null pointer. The direct
  // call then gives the first values.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

// Six rows in two columns: label, the step buttons and the number between.
void AppearanceEditorView::build_selectors() {
  selectors_ = new QFrame(this);
  selectors_->setObjectName("outfits");
  selectors_->setProperty("panel", "card");
  selectors_->setGeometry(LOWER);
  const auto rows = model_.outfit_rows();
  const int column_w = (LOWER.width() - 48) / 2, row_h = 110;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* row = new QWidget(selectors_);
    row->setObjectName("outfit");
    // Even indexes go left and odd ones right, with a new line every two: i = 3 lands in the right
    // column at y = 36 + 110 = 146. The sixth row ends at 256 + 80 = 336, inside the card's 400.
    row->setGeometry(24 + static_cast<int>(i % 2) * column_w, 36 + static_cast<int>(i / 2) * row_h, column_w, 80);
    theme::plain_label(qs(rows[i].label), 28, true, row)->setGeometry(12, 16, 90, 48);
    // Part name plus suffix is both the button's object name and the control pressed on the model.
    // The lambdas copy it because these strings die with each pass of the loop.
    const std::string left = rows[i].part + AppearanceEditor::LEFT, right = rows[i].part + AppearanceEditor::RIGHT;
    auto* back = round_text_button(QStringLiteral("<"), "", row);
    back->setObjectName(qs(left));
    back->move(112, 16);
    auto* number = theme::plain_label(QString(), 30, true, row);
    number->setAlignment(Qt::AlignCenter);
    number->setGeometry(164, 16, 80, 48);
    auto* next = round_text_button(QStringLiteral(">"), "", row);
    next->setObjectName(qs(right));
    next->move(250, 16);
    connect(back, &QPushButton::clicked, this, [this, left] { model_.press(left); });
    connect(next, &QPushButton::clicked, this, [this, right] { model_.press(right); });
    // Keyed by part, so refresh() does not depend on the order of the rows.
    part_numbers_[rows[i].part] = number;
  }
}

void AppearanceEditorView::refresh() {
  const bool face = model_.tab() == AppearanceEditor::FACE_TAB;
  // The two tabs are opposites: the open one is disabled, which also stops it from being pressed
  // again.
  attr_tab_->setEnabled(face);
  face_tab_->setEnabled(!face);
  const QString name = qs(model_.player_name());
  // setText() moves the cursor to the end. Skipping it when the text already matches keeps the
  // cursor in place while the user types in the middle of the name.
  if (name_field_->text() != name) name_field_->setText(name);
  hint_->setVisible(!face);
  sex_caption_->setVisible(face);
  sex_->setVisible(face);
  sex_->setText(qs(model_.sex()));
  grid_->setVisible(!face);
  grid_->set_attributes(model_.attributes());
  selectors_->setVisible(face);
  // The model has to go on returning parts it had at construction; operator[] would make a null
  // label for a new one.
  for (const OutfitRow& row : model_.outfit_rows()) part_numbers_[row.part]->setText(QString::number(row.number));
  portrait_->set_portrait(model_.sex(), model_.outfits());
}

void AppearanceEditorView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_creation_backdrop(p, rect());
}

}  // namespace veltrano::ui
