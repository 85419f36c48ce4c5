#include "ui/framework/qt_text.h"

#include <QRegularExpression>

namespace veltrano::ui {

QString keep_changes_whole(const QString& text) {
  // A label of a few letters right before a signed whole number.
  static const QRegularExpression change(QStringLiteral("[\\p{Han}A-Za-z_]{1,8}[+\\-]\\d+"));
  static const QChar joiner(0x2060);  // WORD JOINER: no break on either side
  QString out;
  qsizetype done = 0;
  for (auto it = change.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(done, m.capturedStart() - done);
    const QString piece = m.captured();
    for (qsizetype i = 0; i < piece.size(); ++i) {
      if (i > 0) out += joiner;
      out += piece[i];
    }
    done = m.capturedEnd();
  }
  out += text.mid(done);
  return out;
}

}  // namespace veltrano::ui
