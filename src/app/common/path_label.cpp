#include "app/common/path_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QRect>

namespace qkiro {
namespace {

// The path with only `kept` of its characters, the first half and the last half, around an
// ellipsis; the whole path when it keeps them all.
QString MiddleKept(const QString& path, qsizetype kept) {
  if (kept >= path.size()) return path;
  const qsizetype head = (kept + 1) / 2;
  return path.left(head) + QChar(0x2026) + path.right(kept - head);
}

}  // namespace

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void PathLabel::SetPath(const QString& path) {
  path_ = path;
  setToolTip(path);
  Shorten();
}

void PathLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Shorten();
}

void PathLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Shorten();
}

bool PathLabel::Fits(const QString& text) const {
  QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  if (indent() > 0) room.setLeft(room.left() + indent());
  const int flags =
      static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  const QRect used = fontMetrics().boundingRect(room, flags, text);
  // One line shows whatever its height; wrapped lines must fit the label's height too.
  return used.width() <= room.width() && (!wordWrap() || used.height() <= room.height());
}

void PathLabel::Shorten() {
  if (Fits(path_)) {
    setText(path_);
    return;
  }
  // The most characters that still fit with the ellipsis.
  qsizetype fits = 0;
  qsizetype tooMany = path_.size();
  while (tooMany - fits > 1) {
    const qsizetype kept = (fits + tooMany) / 2;
    (Fits(MiddleKept(path_, kept)) ? fits : tooMany) = kept;
  }
  setText(MiddleKept(path_, fits));
}

}  // namespace qkiro
