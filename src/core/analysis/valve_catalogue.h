#pragma once
// The valve catalogue: the ordered candidate air valves of the project's family, from which
// the valve choice takes the first whose intake capacity covers a side's required air flow.
// Built from one of two double-acting valve tables, TDA for water and TDS for sewage: the
// family's sizes and fixed multiples of its 6 and 8-inch valves, or 1 to 50 valves of one
// standardised size. Capacities are interpolated at the allowable differential pressure.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

enum class ValveFamily : std::int16_t { TDA = 1, TDS = 2 };

// One row of a family table. Columns 3, 7, 9 and 10 of the maker's table are carried but
// nothing computes with them.
struct FamilyTableRow {
  std::string_view name;
  std::int16_t size = 0;  // nominal size, inches
  float column3 = 0;      // empty in both tables
  float capacity01 = 0;   // intake capacity at 0.1 bar, l/s
  float capacity02 = 0;   // at 0.2 bar, l/s
  float capacity035 = 0;  // at 0.35 bar, l/s
  float column7 = 0;      // a fourth flow figure, l/s
  std::int16_t family = 0;
  float column9 = 0;
  float column10 = 0;
};

inline constexpr std::string_view WaterFamilyName = "TDA Double Acting air valve";
inline constexpr std::string_view SewageFamilyName = "TDS Double Acting air valve";

inline constexpr std::array<FamilyTableRow, 8> WaterFamilyTable{{
    {WaterFamilyName, 1, 0, 32.43f, 43.07f, 50.95f, 23.6f, 1, 5, 20},
    {WaterFamilyName, 2, 0, 129.71f, 172.26f, 203.79f, 94.39f, 1, 20, 80},
    {WaterFamilyName, 3, 0, 332.05f, 440.99f, 521.7f, 241.64f, 1, 50, 165},
    {WaterFamilyName, 4, 0, 518.83f, 689.05f, 815.16f, 377.56f, 1, 90, 260},
    {WaterFamilyName, 6, 0, 1167.37f, 1550.35f, 1834.11f, 849.5f, 1, 178, 550},
    {WaterFamilyName, 8, 0, 2075.32f, 2756.18f, 3260.64f, 1510.22f, 1, 250, 790},
    {WaterFamilyName, 10, 0, 3242.69f, 4306.53f, 5094.75f, 2359.72f, 1, 375, 1185},
    {WaterFamilyName, 12, 0, 4669.48f, 6201.41f, 7336.44f, 3398, 1, 540, 1706.4f},
}};

inline constexpr std::array<FamilyTableRow, 5> SewageFamilyTable{{
    {SewageFamilyName, 2, 0, 95, 120, 135, 70, 2, 20, 80},
    {SewageFamilyName, 3, 0, 225, 295, 340, 175, 2, 50, 165},
    {SewageFamilyName, 4, 0, 351, 452.4f, 515, 273, 2, 90, 260},
    {SewageFamilyName, 6, 0, 789.75f, 1017.9f, 1155, 615, 2, 178, 550},
    {SewageFamilyName, 8, 0, 1406, 1812.5f, 2063, 1094, 2, 250, 790},
}};

// An air-valve size with its texts.
struct NominalSize {
  std::int16_t inches = 0;
  std::string_view metricText;  // "25 mm"
  std::string_view sizeCode;    // "025", the head of a model number
};

inline constexpr std::array<NominalSize, 8> NominalSizes{{
    {1, "25 mm", "025"},
    {2, "50 mm", "050"},
    {3, "80 mm", "080"},
    {4, "100 mm", "100"},
    {6, "150 mm", "150"},
    {8, "200 mm", "200"},
    {10, "250 mm", "250"},
    {12, "300 mm", "300"},
}};

// The size of so many inches; nothing for a size the tables do not have.
[[nodiscard]] std::optional<NominalSize> FindNominalSize(int inches);

// The valve-size text of a catalogue valve: with US customary units the inches followed by
// "''" ("4''"), otherwise the metric text ("100 mm"); "-" for a size the tables do not have.
[[nodiscard]] std::string NominalSizeText(int inches, bool usUnits);

// The standardised-size setting as far as the fluid's list offers it (water 1 to 6, sewage
// 1 to 5); any other value means sizes are not standardised and gives 0.
[[nodiscard]] std::int16_t EffectiveStandardisedSize(const ProjectState& state);

inline constexpr int ValveCatalogueSize = 50;
inline constexpr int ValveEntryNameWidth = 40;

template <typename T>
using CatalogueArray = std::array<T, ValveCatalogueSize + 1>;

// Entries 1 to 50 (element 0 unused). The filled entries come first; the rest have a blank
// name, size 0, family 0 and zero capacities, so no flow above 0 is ever covered by them.
struct ValveCatalogue {
  CatalogueArray<std::string> ValveEntryName;     // blank-padded to ValveEntryNameWidth
  CatalogueArray<std::int16_t> ValveEntrySize{};  // inches of one valve of the entry
  CatalogueArray<float> ValveEntryCapacity01{};   // m³/s at 0.1 bar
  CatalogueArray<float> ValveEntryCapacity02{};   // m³/s at 0.2 bar
  CatalogueArray<float> ValveEntryCapacity035{};  // m³/s at 0.35 bar
  CatalogueArray<float> ValveEntryCapacity{};     // m³/s at the allowable differential pressure
  CatalogueArray<std::int16_t> ValveEntryFamily{};

  ValveCatalogue();
};

// Rebuilds the catalogue for the fluid, the standardised size and the allowable differential
// pressure (bar, from the SI conversion): the family's sizes followed by 2 x 6, 2 x 8, 4 x 6,
// 4 x 8 and 6 x 8-inch valves (water 13 entries, sewage 10), or for a standardised size 1 to
// 50 valves of that size. The capacity is taken at the 0.1 bar figure up to 0.1 bar, at the
// 0.35 bar figure from 0.35 bar on, and on straight lines between the three figures.
void BuildValveCatalogue(const ProjectState& state, const SIValues& si, ValveCatalogue& catalogue);

}  // namespace qkiro
