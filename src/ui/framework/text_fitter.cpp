#include "ui/framework/text_fitter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

// Dynamic properties the fitter keeps on a widget: the pixel size its view
// asked for, the size the fitter gave it, and what the last fit was for.
constexpr const char* WANTED = "fit_wanted_px";
constexpr const char* GIVEN = "fit_given_px";
constexpr const char* FITTED_FOR = "fit_key";
// The size the widget's own text fits at, before its list is evened out.
constexpr const char* OWN = "fit_own_px";

bool is_rich(const QLabel* label) {
  return label->textFormat() == Qt::RichText ||
         (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

QRect label_room(const QLabel* label) {
  const int m = label->margin();
  return label->contentsRect().adjusted(m, m, -m, -m);
}

QSize label_needs(const QLabel* label, const QFont& font, bool wrap, int width) {
  if (is_rich(label)) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    doc.setHtml(label->text());
    if (wrap) doc.setTextWidth(width);
    return QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
  }
  const int flags = label->alignment().toInt() | (wrap ? Qt::TextWordWrap : 0);
  return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), flags, label->text()).size();
}

bool label_fits(const QLabel* label, const QFont& font, bool wrap) {
  const QRect room = label_room(label);
  const QSize needs = label_needs(label, font, wrap, room.width());
  return needs.width() <= room.width() + 1 && needs.height() <= room.height() + 1;
}

QRect button_room(const QAbstractButton* button) {
  QRect room = button->contentsRect();
  if (auto* push = qobject_cast<const QPushButton*>(button)) {
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    // The icon sits beside the text.
    if (!push->icon().isNull()) room.setLeft(room.left() + push->iconSize().width() + 4);
  }
  return room;
}

bool button_fits(const QAbstractButton* button, const QFont& font) {
  const QRect room = button_room(button);
  const QSize needs = QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignCenter, button->text()).size();
  return needs.width() <= room.width() + 1 && needs.height() <= room.height() + 1;
}

// The label or button whose text the fitter looks after, with some text.
bool has_text(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return !button->text().isEmpty();
  return false;
}

QString text_of(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return static_cast<const QAbstractButton*>(widget)->text();
}

// Rows of one list (siblings of one class and one name, such as the lines
// of a ranking) share the smallest size any of them needs, so a list never
// mixes text sizes.
std::vector<QWidget*> list_mates(const QWidget* widget) {
  std::vector<QWidget*> out;
  if (widget->objectName().isEmpty() || !widget->parentWidget()) return out;
  for (QObject* o : widget->parentWidget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w != widget && w->objectName() == widget->objectName() && w->metaObject() == widget->metaObject() &&
        !w->isHidden())
      out.push_back(w);
  }
  return out;
}

int list_size(const std::vector<QWidget*>& mates) {
  int smallest = std::numeric_limits<int>::max();
  for (const QWidget* w : mates)
    if (const QVariant own = w->property(OWN); own.isValid()) smallest = std::min(smallest, own.toInt());
  return smallest;
}

}  // namespace

TextFitter::TextFitter(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool TextFitter::fits(const QWidget* widget) {
  if (!has_text(widget)) return true;
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label_fits(label, label->font(), label->wordWrap());
  return button_fits(static_cast<const QAbstractButton*>(widget), widget->font());
}

void TextFitter::fit(QWidget* widget) {
  if (!has_text(widget)) return;
  // A font the view set since the last fit is what it asks for now.
  const int current = widget->font().pixelSize();
  if (current <= 0) return;
  const QVariant given = widget->property(GIVEN);
  const int wanted = given.isValid() && given.toInt() == current ? widget->property(WANTED).toInt() : current;
  const std::vector<QWidget*> mates = list_mates(widget);
  const int mates_px = list_size(mates);
  const QString key = QStringLiteral("%1|%2x%3|%4|%5|%6")
                          .arg(text_of(widget))
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(wanted)
                          .arg(theme::look().text_percent)
                          .arg(mates_px);
  if (given.isValid() && given.toInt() == current && widget->property(FITTED_FOR).toString() == key) return;

  const int floor = std::min(wanted, std::max(1, int(std::lround(wanted * 100.0 / theme::look().text_percent))));
  auto* label = qobject_cast<QLabel*>(widget);
  QFont font = widget->font();
  bool wrap = label && label->wordWrap();
  int px = wanted;
  for (; px > floor; --px) {
    font.setPixelSize(px);
    if (label ? label_fits(label, font, wrap) : button_fits(static_cast<QAbstractButton*>(widget), font)) break;
    // A label with room for another line takes it before it shrinks.
    if (label && !wrap && label_room(label).height() >= 2 * QFontMetrics(font).lineSpacing() &&
        label_fits(label, font, true)) {
      wrap = true;
      break;
    }
  }
  widget->setProperty(OWN, px);
  const int given_px = std::max(floor, std::min(px, mates_px));
  font.setPixelSize(given_px);
  if (label && wrap != label->wordWrap()) label->setWordWrap(wrap);
  if (given_px != current) widget->setFont(font);
  widget->setProperty(WANTED, wanted);
  widget->setProperty(GIVEN, given_px);
  widget->setProperty(FITTED_FOR, key);
  // Rows already drawn larger follow this one down.
  for (QWidget* mate : mates)
    if (const QVariant g = mate->property(GIVEN); g.isValid() && g.toInt() > given_px) mate->update();
}

bool TextFitter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched->isWidgetType()) fit(static_cast<QWidget*>(watched));
  return QObject::eventFilter(watched, event);
}

}  // namespace veltrano::ui
