#pragma once
// The font of the data windows: the small sans-serif face their layouts are measured in.

#include <QFont>

#include "app/common/fonts.h"

namespace qkiro {

[[nodiscard]] inline QFont DataWindowFont() {
  return DesignFont(QStringLiteral("MS Sans Serif"), 8);
}

}  // namespace qkiro
