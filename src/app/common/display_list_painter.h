#pragma once
// The one painter of display lists: on screen in a graph widget, into a picture for the
// clipboard and the tests, and onto a printer as vectors.

#include <QImage>
#include <functional>

#include "core/draw/display_list.h"

class QPainter;

namespace qkiro {

// The picture of an id at its own size; a null image when it cannot be had.
using PictureSource = std::function<QImage(draw::PictureId)>;

// Paints the list on a painter whose coordinates are twips (see ScaleToTwips). Texts take the
// device's own resolution; a primitive whose picture is missing is left out.
void PaintDisplayList(QPainter& painter, const draw::DisplayList& list,
                      const PictureSource& pictures);

// Makes the painter's coordinates twips on its device, by the device's resolution.
void ScaleToTwips(QPainter& painter);

// The list as a picture at 15 twips a pixel and 96 dpi, the size of its surface.
[[nodiscard]] QImage DisplayListImage(const draw::DisplayList& list, const PictureSource& pictures);

// A colour number &H00BBGGRR as a Qt colour.
[[nodiscard]] QColor ColourOf(draw::Colour colour);

}  // namespace qkiro
