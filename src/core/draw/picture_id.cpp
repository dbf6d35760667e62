/*
 * Holds the pixel size of the pictures and two mappings between picture ids: from a control-point
 * number to its symbol, and from a valve to its highlighted form. The functions are pure lookups
 * without shared state. ControlPointSymbol depends on the order of the enumerators, while the
 * other two name their cases one by one.
 */
#include "core/draw/picture_id.h"

namespace qkiro::draw {

// There is no default case, so a compiler that checks switches over enums can point out a new id
// that has no size yet.
PixelSize PictureSize(PictureId id) {
  switch (id) {
    case PictureId::SymbolWater1:
    case PictureId::SymbolSewage1:
    case PictureId::SymbolWater5:
    case PictureId::SymbolSewage5:
    case PictureId::SymbolWater8:
    case PictureId::SymbolSewage8:
      return {11, 15};
    case PictureId::SymbolWater2:
    case PictureId::SymbolSewage2:
      return {12, 13};
    case PictureId::SymbolWater3:
    case PictureId::SymbolSewage3:
      return {12, 18};
    case PictureId::SymbolWater4:
    case PictureId::SymbolSewage4:
      return {9, 16};
    case PictureId::SymbolWater6:
    case PictureId::SymbolSewage6:
      return {16, 16};
    case PictureId::SymbolWater7:
    case PictureId::SymbolSewage7:
      return {18, 12};
    // The highlighted valves share the size of the plain ones, so one can take the other's place
    // at the same top-left corner.
    case PictureId::ValveWater:
    case PictureId::ValveWaterSpecial:
    case PictureId::ValveWaterSmallOrifice:
    case PictureId::ValveWaterRemoved:
    case PictureId::ValveWaterSelected:
    case PictureId::ValveWaterSpecialSelected:
    case PictureId::ValveWaterSmallOrificeSelected:
      return {15, 22};
    case PictureId::ValveSewage:
    case PictureId::ValveSewageSpecial:
    case PictureId::ValveSewageSmallOrifice:
    case PictureId::ValveSewageRemoved:
    case PictureId::ValveSewageSelected:
    case PictureId::ValveSewageSpecialSelected:
    case PictureId::ValveSewageSmallOrificeSelected:
      return {15, 35};
    case PictureId::CaptionElevation:
      return {12, 57};
    case PictureId::CaptionMetres:
      return {15, 29};
    case PictureId::CaptionKilometres:
      return {15, 37};
    case PictureId::CaptionFeet:
      return {15, 26};
    case PictureId::CaptionYards:
      return {16, 50};
    case PictureId::CaptionMiles:
      return {15, 47};
    case PictureId::PumpMarker:
      return {10, 10};
    case PictureId::CaptionHeadMetres:
      return {17, 52};
    case PictureId::CaptionHeadFeet:
      return {15, 52};
    case PictureId::CaptionEfficiency:
      return {14, 54};
    case PictureId::CaptionCostRand:
      return {15, 109};
    case PictureId::CaptionCostDollar:
      return {13, 106};
    case PictureId::CaptionIncomeRand:
    case PictureId::CaptionIncomeDollar:
      return {18, 109};
    case PictureId::PumpCurveSample:
    case PictureId::EfficiencyCurveSample:
      return {43, 17};
  }
  // A value that is no enumerator gets a size of 0 by 0.
  return {};
}

std::optional<PictureId> ControlPointSymbol(int index, bool sewage) {
  // Without this bound, index 9 of the water set would run on into the first sewage symbol.
  if (index < 1 || index > 8) return std::nullopt;
  const int first = static_cast<int>(sewage ? PictureId::SymbolSewage1 : PictureId::SymbolWater1);
  // Relies on the eight symbols of a set standing together in order in PictureId. Index 5 for
  // sewage gives 8 + 5 - 1 = 12, which is SymbolSewage5.
  return static_cast<PictureId>(first + index - 1);
}

// The pairs are spelled out because no single offset fits: ValveWater is 16 and its highlighted
// form 24, but ValveSewage is 20 and its form 27.
PictureId Highlighted(PictureId valve) {
  switch (valve) {
    case PictureId::ValveWater:
      return PictureId::ValveWaterSelected;
    case PictureId::ValveWaterSpecial:
      return PictureId::ValveWaterSpecialSelected;
    case PictureId::ValveWaterSmallOrifice:
      return PictureId::ValveWaterSmallOrificeSelected;
    case PictureId::ValveSewage:
      return PictureId::ValveSewageSelected;
    case PictureId::ValveSewageSpecial:
      return PictureId::ValveSewageSpecialSelected;
    case PictureId::ValveSewageSmallOrifice:
      return PictureId::ValveSewageSmallOrificeSelected;
    // Removed valves have no highlighted picture and come back unchanged, as does a valve that is
    // already highlighted, so a second call does no harm.
    default:
      return valve;
  }
}

}  // namespace qkiro::draw
