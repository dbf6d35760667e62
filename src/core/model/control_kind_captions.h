#pragma once
// How each control-point kind is spelled: the one table of the kinds' captions, read by the
// profile grid, the entry window, the printed data and every legend of the control-point
// symbols.

#include <string_view>

namespace qkiro {

// The spellings the windows and pages use. The captions of a legend or a cell differ only in the
// kinds 3 and 5; the control-point panel's options and their tips are worded their own way.
enum class KindSpelling {
  Grid,           // the profile grid's cells and the entry legend: "Supply/demand"
  Listed,         // printed data, tips, the print window's legend: "Off-take"
  ViewLegend,     // the profile view's legend: "Isolating & Drainage", "Off-take"
  ResultsLegend,  // the results plot's legend: "Isolating & Drainage", "Supply/ Demand"
  PanelOption,    // the control-point panel's options, spaced to wrap: "Supply /      demand"
  PanelTip,       // the tips of those options: "Drainage valve", "Off-take point"
};

// The caption of a stored kind (0 Nothing to 7 Pumpstation) in a spelling; empty for a value
// that is no ControlKind.
[[nodiscard]] std::string_view ControlKindCaption(int kind, KindSpelling spelling);

}  // namespace qkiro
