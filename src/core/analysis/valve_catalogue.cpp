/*
 * Fills the list of candidate valves from the family table of the project's fluid.
 * BuildValveCatalogue clears the catalogue, writes entries from position 1 on, either single
 * valves and multiples or one standardised size, and then works out each entry's capacity at the
 * allowable vacuum from the three capacities SetEntry has stored. The size lookups stand apart
 * from that build.
 */
#include "core/analysis/valve_catalogue.h"

#include <span>

#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// Water offers the first six rows of its table as standard sizes, sewage all five.
constexpr int kWaterStandardSizes = 6;
constexpr int kSewageStandardSizes = 5;

bool IsSewage(const ProjectState& state) { return state.FluidType == 1; }

std::span<const FamilyTableRow> FamilyTable(const ProjectState& state) {
  if (IsSewage(state)) return SewageFamilyTable;
  return WaterFamilyTable;
}

// Entry k: `count` valves of the row, named with the prefix.
void SetEntry(ValveCatalogue& c, int k, const FamilyTableRow& row, std::string_view prefix,
              int count) {
  c.ValveEntryName[k] =
      text::FixedWidth(std::string(prefix) + std::string(row.name), ValveEntryNameWidth);
  c.ValveEntrySize[k] = row.size;
  const double n = count;
  // From l/s to m³/s for all valves of the entry: two 6-inch water valves at 0.1 bar give 1167.37
  // * 2 / 1000 = 2.33474. The size above stays that of one valve.
  c.ValveEntryCapacity01[k] = static_cast<float>(row.capacity01 * n / 1000);
  c.ValveEntryCapacity02[k] = static_cast<float>(row.capacity02 * n / 1000);
  c.ValveEntryCapacity035[k] = static_cast<float>(row.capacity035 * n / 1000);
  c.ValveEntryFamily[k] = row.family;
}

float CapacityAt(float p, float c01, float c02, float c035) {
  if (p <= 0.1f) return c01;
  if (p <= 0.2f) {
    // At 0.15 bar the 1-inch water valve lies halfway between 0.03243 and 0.04307, so 0.03775
    // m³/s.
    return static_cast<float>((p - 0.1) * (c02 - static_cast<double>(c01)) / (0.2 - 0.1) + c01);
  }
  if (p <= 0.35f) {
    return static_cast<float>((p - 0.2) * (c035 - static_cast<double>(c02)) / (0.35 - 0.2) + c02);
  }
  return c035;
}

}  // namespace

std::optional<NominalSize> FindNominalSize(int inches) {
  for (const NominalSize& size : NominalSizes) {
    if (size.inches == inches) return size;
  }
  return std::nullopt;
}

std::string NominalSizeText(int inches, bool usUnits) {
  const std::optional<NominalSize> size = FindNominalSize(inches);
  if (!size) return "-";
  if (usUnits) return text::Format(inches, "0") + "''";
  return std::string(size->metricText);
}

std::int16_t EffectiveStandardisedSize(const ProjectState& state) {
  const int offered = IsSewage(state) ? kSewageStandardSizes : kWaterStandardSizes;
  const int k = state.StandardisedSize;
  // A setting of 6 is kept for water but gives 0 for sewage, which has five rows.
  return k >= 1 && k <= offered ? static_cast<std::int16_t>(k) : std::int16_t{0};
}

ValveCatalogue::ValveCatalogue() { ValveEntryName.fill(std::string(ValveEntryNameWidth, ' ')); }

void BuildValveCatalogue(const ProjectState& state, const SIValues& si, ValveCatalogue& catalogue) {
  // Clearing first keeps entries of a longer list from surviving: 50 standardised entries may be
  // followed by only 13.
  catalogue = ValveCatalogue();
  const std::span<const FamilyTableRow> table = FamilyTable(state);
  const int standard = EffectiveStandardisedSize(state);
  int filled = 0;
  if (standard == 0) {
    // The rows of the table, then the multiples of its 6-inch and 8-inch rows.
    for (const FamilyTableRow& row : table) SetEntry(catalogue, ++filled, row, "", 1);
    // The 6-inch row sits one place earlier for sewage, whose table has no 1-inch row.
    const FamilyTableRow& six = IsSewage(state) ? table[3] : table[4];
    const FamilyTableRow& eight = IsSewage(state) ? table[4] : table[5];
    // Position counts here, not capacity: at 0.1 bar the single 12-inch water valve (4.66948 m³/s)
    // stands before 2 x 6 inches (2.33474 m³/s).
    SetEntry(catalogue, ++filled, six, "2 x ", 2);
    SetEntry(catalogue, ++filled, eight, "2 x ", 2);
    SetEntry(catalogue, ++filled, six, "4 x ", 4);
    SetEntry(catalogue, ++filled, eight, "4 x ", 4);
    SetEntry(catalogue, ++filled, eight, "6 x ", 6);
  } else {
    const FamilyTableRow& row = table[static_cast<std::size_t>(standard - 1)];
    for (int i = 1; i <= ValveCatalogueSize; ++i) {
      SetEntry(catalogue, ++filled, row, text::Format(i, "0") + " x ", i);
    }
  }

  const float p = si.AllowableVacuum;
  for (int k = 1; k <= filled; ++k) {
    catalogue.ValveEntryCapacity[k] =
        CapacityAt(p, catalogue.ValveEntryCapacity01[k], catalogue.ValveEntryCapacity02[k],
                   catalogue.ValveEntryCapacity035[k]);
  }
}

}  // namespace qkiro
