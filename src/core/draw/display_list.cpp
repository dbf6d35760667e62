/*
 * Writes drawing primitives as single lines of text. Describe picks the fields that have a meaning
 * for the primitive's kind and puts the line together from small formatters for numbers, pens,
 * fonts, colours and picture names. The functions keep no state between calls.
 */
#include "core/draw/display_list.h"

#include <array>
#include <string_view>

#include "core/text/format.h"

namespace qkiro::draw {
namespace {

std::string StyleName(LineStyle style) {
  switch (style) {
    case LineStyle::Solid:
      return "solid";
    case LineStyle::Dashed:
      return "dashed";
    case LineStyle::Dotted:
      return "dotted";
  }
  // Reached when the value is none of the enumerators, which a cast can produce.
  return "solid";
}

std::string N(double value) { return text::GeneralText(value); }

std::string PenText(const Pen& pen) {
  return ColourText(pen.colour) + " " + std::to_string(pen.width) + " " + StyleName(pen.style);
}

std::string FontText(const Font& font) {
  return font.family + " " + N(font.size) + (font.bold ? " bold" : "");
}

}  // namespace

// Walks six hex digits from the highest (shift 20) down, so bits above the low 24 are ignored.
// MidGreen, 0x00C000, skips two zeros and gives &HC000.
std::string ColourText(Colour colour) {
  static constexpr std::string_view digits = "0123456789ABCDEF";
  std::string out = "&H";
  bool leading = true;
  for (int shift = 20; shift >= 0; shift -= 4) {
    const unsigned digit = (colour >> static_cast<unsigned>(shift)) & 0xFU;
    // Stays true while the digits so far are zeros; shift > 0 ends it at the last digit, so black
    // gives &H0 and not a bare &H.
    leading = leading && digit == 0 && shift > 0;
    if (!leading) out += digits[digit];
  }
  return out;
}

std::string PictureName(PictureId id) {
  // Indexed by the enumerator's value, so the order must be that of PictureId. A name too many
  // does not compile, but with one too few the last entry is silently empty, and two swapped names
  // go unnoticed.
  static constexpr std::array<std::string_view, PictureIdCount> names = {
      "SymbolWater1",
      "SymbolWater2",
      "SymbolWater3",
      "SymbolWater4",
      "SymbolWater5",
      "SymbolWater6",
      "SymbolWater7",
      "SymbolWater8",
      "SymbolSewage1",
      "SymbolSewage2",
      "SymbolSewage3",
      "SymbolSewage4",
      "SymbolSewage5",
      "SymbolSewage6",
      "SymbolSewage7",
      "SymbolSewage8",
      "ValveWater",
      "ValveWaterSpecial",
      "ValveWaterSmallOrifice",
      "ValveWaterRemoved",
      "ValveSewage",
      "ValveSewageSpecial",
      "ValveSewageSmallOrifice",
      "ValveSewageRemoved",
      "ValveWaterSelected",
      "ValveWaterSpecialSelected",
      "ValveWaterSmallOrificeSelected",
      "ValveSewageSelected",
      "ValveSewageSpecialSelected",
      "ValveSewageSmallOrificeSelected",
      "CaptionElevation",
      "CaptionMetres",
      "CaptionKilometres",
      "CaptionFeet",
      "CaptionYards",
      "CaptionMiles",
      "PumpMarker",
      "CaptionHeadMetres",
      "CaptionHeadFeet",
      "CaptionEfficiency",
      "CaptionCostRand",
      "CaptionCostDollar",
      "CaptionIncomeRand",
      "CaptionIncomeDollar",
      "PumpCurveSample",
      "EfficiencyCurveSample"};
  const auto index = static_cast<std::size_t>(id);
  // A value past the table gets a placeholder name, which avoids a read beyond the array.
  return index < names.size() ? std::string(names[index]) : "picture?";
}

// Pen width and style appear for lines and circles, the font for texts. A picture's line shows no
// pen, so two pictures that differ in their pen alone read the same here, although operator==
// tells them apart.
std::string Describe(const Primitive& p) {
  switch (p.kind) {
    case PrimitiveKind::Clear:
      return "clear " + N(p.x2) + " " + N(p.y2) + " | " + ColourText(p.pen.colour);
    case PrimitiveKind::Line:
      return "line " + N(p.x1) + " " + N(p.y1) + " " + N(p.x2) + " " + N(p.y2) + " | " +
             PenText(p.pen);
    case PrimitiveKind::Circle:
      return "circle " + N(p.x1) + " " + N(p.y1) + " r " + N(p.x2) + " | " + PenText(p.pen);
    case PrimitiveKind::Text:
      return "text " + N(p.x1) + " " + N(p.y1) + " | " + ColourText(p.pen.colour) + " " +
             FontText(p.pen.font) + " | \"" + p.text + "\"";
    case PrimitiveKind::Picture:
      return "picture " + N(p.x1) + " " + N(p.y1) + " | " + PictureName(p.picture);
  }
  return {};
}

}  // namespace qkiro::draw
