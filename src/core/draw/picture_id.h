#pragma once
// The pictures a graph or a printed page paints, by id, with their size in pixels (15 twips to
// a pixel). The core places pictures by these sizes; the program draws them.

#include <cstdint>
#include <optional>

namespace qkiro::draw {

enum class PictureId : std::uint16_t {
  // Control-point symbols of the profile graphs, water set (blue fill): kinds 1 to 7 and the
  // supply arrow (5 is the demand arrow, 8 the supply arrow).
  SymbolWater1,
  SymbolWater2,
  SymbolWater3,
  SymbolWater4,
  SymbolWater5,
  SymbolWater6,
  SymbolWater7,
  SymbolWater8,
  // The same shapes in the sewage set (dark green fill).
  SymbolSewage1,
  SymbolSewage2,
  SymbolSewage3,
  SymbolSewage4,
  SymbolSewage5,
  SymbolSewage6,
  SymbolSewage7,
  SymbolSewage8,
  // Air-valve symbols of the results graphs.
  ValveWater,
  ValveWaterSpecial,
  ValveWaterSmallOrifice,
  ValveWaterRemoved,
  ValveSewage,
  ValveSewageSpecial,
  ValveSewageSmallOrifice,
  ValveSewageRemoved,
  // The same valves highlighted, for the selected point of the close-up.
  ValveWaterSelected,
  ValveWaterSpecialSelected,
  ValveWaterSmallOrificeSelected,
  ValveSewageSelected,
  ValveSewageSpecialSelected,
  ValveSewageSmallOrificeSelected,
  // Level-axis captions, reading from bottom to top.
  CaptionElevation,
  CaptionMetres,
  CaptionKilometres,
  CaptionFeet,
  CaptionYards,
  CaptionMiles,
  // The curve graphs: the pump point marker, the head and efficiency captions and the present
  // value captions of the economic comparison, all reading from bottom to top.
  PumpMarker,
  CaptionHeadMetres,
  CaptionHeadFeet,
  CaptionEfficiency,
  CaptionCostRand,
  CaptionCostDollar,
  CaptionIncomeRand,
  CaptionIncomeDollar,
  // The pump view's legend: a piece of the pump curve and of the efficiency curve.
  PumpCurveSample,
  EfficiencyCurveSample,
};

inline constexpr int PictureIdCount = static_cast<int>(PictureId::EfficiencyCurveSample) + 1;

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The size of a picture in pixels.
[[nodiscard]] PixelSize PictureSize(PictureId id);

// The control-point symbol of a set (1 to 8) for water or sewage; nothing outside the set.
[[nodiscard]] std::optional<PictureId> ControlPointSymbol(int index, bool sewage);

// The highlighted picture of a catalogue, special-analysis or release valve; the picture itself
// for any other.
[[nodiscard]] PictureId Highlighted(PictureId valve);

}  // namespace qkiro::draw
