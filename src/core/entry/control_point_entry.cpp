/*
 * A control kind decides which value box, panel width and unit label apply and how OK is judged.
 * CheckControlPoint puts the kind's name into the write first, stops there for a kind without a
 * value, and otherwise reads the box as a single and tests it by kind. The value text is added
 * only when no refusal was set. The grid is not touched here; the caller gets either a notice or
 * the texts to write.
 */
#include "core/entry/control_point_entry.h"

#include "core/model/message_titles.h"
#include "core/model/profile_grid.h"
#include "core/model/project_state.h"
#include "core/model/units.h"
#include "core/text/box_number.h"
#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

Notice Refusal(std::string text) { return {KiroTitle, std::move(text), NoticeIcon::Warning}; }

std::optional<std::string> UnitText(const UnitList& units, int index) {
  if (!units.Contains(index)) return std::nullopt;
  return std::string(units.Text(index));
}

// The value as the grid takes it: no blanks around it, at most 20 characters.
std::string ValueText(std::string_view box) {
  // Trimming comes first so that blanks around the value do not use up the 20 characters.
  const std::string trimmed = text::Trim(box);
  if (text::CharacterCount(trimmed) <= ControlPointValueWidth) return trimmed;
  // The cut can fall just after an inner blank, which this second trim takes off.
  return text::TrimRight(text::FixedWidth(trimmed, ControlPointValueWidth));
}

}  // namespace

bool ControlKindHasValue(int kind) {
  switch (KindOf(kind)) {
    case ControlKind::Drainage:
    case ControlKind::IsolatingDrainage:
    case ControlKind::SupplyDemand:
    case ControlKind::Reservoir:
      return true;
    default:
      return false;
  }
}

int ControlPointPanelWidth(int kind) {
  return ControlKindHasValue(kind) ? ControlPointPanelWide : ControlPointPanelNarrow;
}

std::optional<std::string> ControlPointUnitText(int kind, int diameterUnit, int levelUnit) {
  switch (KindOf(kind)) {
    case ControlKind::Drainage:
    case ControlKind::IsolatingDrainage:
      return UnitText(DiameterUnits(), diameterUnit);
    case ControlKind::SupplyDemand:
      return std::string("%");
    case ControlKind::Reservoir:
      return UnitText(ProfileLengthUnits(), levelUnit);
    default:
      return std::nullopt;
  }
}

ControlPointCheck CheckControlPoint(int kind, std::string_view valueBox) {
  ControlPointCheck check;
  check.write.kindText = std::string(ControlKindName(kind));
  if (!ControlKindHasValue(kind)) return check;

  const std::optional<float> value = ReadSingle(valueBox);
  switch (KindOf(kind)) {
    case ControlKind::Drainage:
    case ControlKind::IsolatingDrainage:
      if (!value) {
        // The negated comparison refuses 0 and negative diameters, and would refuse a NaN as well,
        // which a plain test for <= 0 lets pass.
        check.refusal = Refusal("The drainage valve diameter must be entered.");
      } else if (!(*value > 0)) {
        check.refusal = Refusal("The drainage valve diameter must be larger than zero.");
      }
      break;
    case ControlKind::SupplyDemand:
      if (!value) {
        check.refusal = Refusal(
            "The supply/demand as a percentage of the operating flow rate should be entered "
            "(maximum 100 %).");
      }
      break;
    // Only the reservoir gets this far: kinds without a value returned above, and the other three
    // have their own labels.
    default:  // the reservoir
      if (!value) {
        check.refusal = Refusal("The reservoir elevation must be entered (Full supply level).");
      }
      break;
  }
  // The typed text is written, not the parsed number, so 12.50 keeps its last zero. After a
  // refusal valueText stays empty.
  if (!check.refusal) check.write.valueText = ValueText(valueBox);
  return check;
}

}  // namespace qkiro
