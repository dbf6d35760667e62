#pragma once
// How each control-point kind is spelled: the one table of the kinds' captions, read by the
// profile grid, the entry window, the printed data and every legend of the control-point
// symbols.

#include <string_view>

namespace qkiro {

// The spellings the windows and pages use; they differ only in the kinds 3 and 5.
enum class KindSpelling {
  Grid,           // the profile grid's cells and the entry legend: "Supply/demand"
  Listed,         // printed data, tips, the print window's legend: "Off-take"
  ViewLegend,     // the profile view's legend: "Isolating & Drainage", "Off-take"
  ResultsLegend,  // the results plot's legend: "Isolating & Drainage", "Supply/ Demand"
};

// The caption of a stored kind (0 Nothing to 7 Pumpstation) in a spelling; empty for a value
// that is no ControlKind.
[[nodiscard]] std::string_view ControlKindCaption(int kind, KindSpelling spelling);

}  // namespace qkiro
