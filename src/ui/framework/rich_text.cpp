/*
 * Turns marked-up text into HTML by escaping it whole, then replacing each known marker in turn;
 * unknown markers stay as plain text.
 */
#include "ui/framework/rich_text.h"

#include "ui/framework/qt_text.h"
#include <QRegularExpression>

namespace veltrano::ui {

namespace {

struct Marker {
  QRegularExpression pattern;
  QString replacement;
};

// Built on first use and kept, so later calls share the same pattern objects.
const std::vector<Marker>& markers() {
  static const std::vector<Marker> list{
      {QRegularExpression(R"(\[color=(#[0-9a-fA-F]{6})\])"), R"(<span style="color:\1">)"},
      {QRegularExpression(R"(\[/color\])"), "</span>"},
      {QRegularExpression(R"(\[center\])"), R"(<div align="center">)"},
      {QRegularExpression(R"(\[/center\])"), "</div>"},
      {QRegularExpression(R"(\[b\])"), "<b>"},
      {QRegularExpression(R"(\[/b\])"), "</b>"},
  };
  return list;
}

}  // namespace

QString to_rich_text(const std::string& marked_text) {
  // Escaping after the replacements would turn their tags into visible text. The markers contain
  // no character that escaping changes, so they still match.
  QString html = qs(marked_text).toHtmlEscaped();
  for (const Marker& m : markers()) html.replace(m.pattern, m.replacement);
  // Escaped brackets last, so they can never complete a marker.
  html.replace(QStringLiteral("[lb]"), QStringLiteral("&#91;"));
  html.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
  return html;
}

}  // namespace veltrano::ui
