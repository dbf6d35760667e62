#pragma once
// The font of the data windows: the small sans-serif face their layouts are measured in.

#include <QFont>

namespace qkiro {

[[nodiscard]] inline QFont DataWindowFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(8);
  return font;
}

}  // namespace qkiro
