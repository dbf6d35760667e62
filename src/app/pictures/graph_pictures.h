#pragma once
// Our drawings of the pictures the graphs paint: the control-point symbols of both fluids, the
// air-valve symbols and the level-axis captions, each at the size the core places it by.

#include <QImage>

#include "core/draw/picture_id.h"

namespace qkiro {

// The picture at draw::PictureSize(id), white background; null for an id it does not know.
[[nodiscard]] QImage DrawGraphPicture(draw::PictureId id);

}  // namespace qkiro
