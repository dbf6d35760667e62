/*
 * Starts the text columns blank at their full widths and the gradelines as not computed; the
 * header's initialisers zero the other numbers.
 */
#include "core/engine/analysis_table.h"

namespace qkiro {
namespace {

void FillSides(PointSideArray<std::string>& column, int width) {
  for (auto& sides : column) sides.fill(std::string(static_cast<std::size_t>(width), ' '));
}

}  // namespace

AnalysisTable::AnalysisTable() {
  AnalysisDescription.fill(std::string(AnalysisDescriptionWidth, ' '));
  // Left at zero, a row would pass for computed, and SortAnalysisPoints would carry gradelines on
  // from it.
  HGL.fill(NoGradeline);
  FillSides(ValveDescription, ValveDescriptionWidth);
  FillSides(ValveSizeText, ValveSizeTextWidth);
  FillSides(ValveClassText, ValveClassTextWidth);
  FillSides(ValveModelText, ValveModelTextWidth);
  // Static classes share the valve class width, 30.
  FillSides(StaticClassText, ValveClassTextWidth);
  FillSides(VelocityCheckText, VelocityCheckTextWidth);
}

}  // namespace qkiro
