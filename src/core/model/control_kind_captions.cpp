/*
 * Holds the fixed table of control-kind captions and the lookup that picks one by kind and
 * spelling. The lookup returns views into compile-time data, so a caller may keep them without
 * copying.
 */
#include "core/model/control_kind_captions.h"

#include <array>
#include <cstddef>

#include "core/model/project_state.h"

namespace qkiro {
namespace {

// Has to match the number of KindSpelling values, whose order is the column order. A row given
// fewer captions still compiles and reads as empty text in the missing columns.
constexpr std::size_t SpellingCount = 6;

// Indexed by ControlKind, then by KindSpelling.
constexpr std::array<std::array<std::string_view, SpellingCount>, ControlKindCount> kCaptions = {{
    // Grid, Listed, ViewLegend, ResultsLegend, PanelOption, PanelTip
    {"Nothing", "Nothing", "Nothing", "Nothing", "Nothing", "No control point"},
    {"Drainage", "Drainage", "Drainage", "Drainage", "Drainage", "Drainage valve"},
    {"Isolating", "Isolating", "Isolating", "Isolating", "Isolating", "Isolating valve"},
    {"Isolating + Drainage", "Isolating + Drainage", "Isolating & Drainage", "Isolating & Drainage",
     "Isolating +  drainage", "Isolating and drainage valve"},
    {"Non-return", "Non-return", "Non-return", "Non-return", "Non-return", "Non-return valve"},
    {"Supply/demand", "Off-take", "Off-take", "Supply/ Demand", "Supply /      demand",
     "Off-take point"},
    {"Reservoir", "Reservoir", "Reservoir", "Reservoir", "Reservoir", "Reservoir"},
    {"Pumpstation", "Pumpstation", "Pumpstation", "Pumpstation", "Pumpstation", "Pumpstation"},
}};

}  // namespace

std::string_view ControlKindCaption(int kind, KindSpelling spelling) {
  if (kind < 0 || kind >= ControlKindCount) return {};
  // Only kind is range-checked; spelling is used as it comes. Kind 5 with ResultsLegend reads
  // column 3, "Supply/ Demand".
  return kCaptions[static_cast<std::size_t>(kind)][static_cast<std::size_t>(spelling)];
}

}  // namespace qkiro
