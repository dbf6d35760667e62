#pragma once
// The persistent image of a graph or page: the drawing calls in order, with the pen each was
// drawn with, and the pen and position they left. It is a plain value: copied for the
// clipboard and the print image, and a later canvas on it draws on where the last one ended.

#include <cstdint>
#include <string>
#include <vector>

#include "core/draw/colours.h"
#include "core/draw/picture_id.h"
#include "core/draw/text_metrics.h"

namespace qkiro::draw {

enum class LineStyle { Solid, Dashed, Dotted };

struct Pen {
  Colour colour = Black;
  int width = 1;  // pixels
  LineStyle style = LineStyle::Solid;
  Font font;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class PrimitiveKind { Clear, Line, Circle, Text, Picture };

// One drawing call, in twips (half twips allowed), y growing downwards.
struct Primitive {
  PrimitiveKind kind = PrimitiveKind::Line;
  double x1 = 0;  // line start; circle centre; top-left of a text or picture
  double y1 = 0;
  double x2 = 0;  // line end; circle radius in x2
  double y2 = 0;
  Pen pen;  // a circle's own colour, a clear's background colour
  std::string text;
  PictureId picture = PictureId::SymbolWater1;
  friend bool operator==(const Primitive&, const Primitive&) = default;
};

struct DisplayList {
  double width = 0;  // the surface, twips
  double height = 0;
  std::vector<Primitive> items;
  // What the last call left: the pen and the current position.
  Pen pen;
  double currentX = 0;
  double currentY = 0;
  friend bool operator==(const DisplayList&, const DisplayList&) = default;
};

// One line of text for a primitive: its kind, coordinates, pen and text or picture
// ("line 1020 4300 1500 4100 | &H404040 1 dashed").
[[nodiscard]] std::string Describe(const Primitive& primitive);
[[nodiscard]] std::string PictureName(PictureId id);
// A colour as the descriptions show it ("&H404040").
[[nodiscard]] std::string ColourText(Colour colour);

}  // namespace qkiro::draw
