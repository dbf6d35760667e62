#pragma once
// Typical rupture and roughness of each pipe material, offered when a material is picked.
// The shown texts are the panels' own; the written ones go into the general-data window.

#include <array>
#include <optional>
#include <string_view>

namespace qkiro {

inline constexpr int PipeMaterialCount = 11;

struct TypicalPipeValues {
  std::string_view panelName;         // "Fibre cement"
  int rupture = 15;                   // whole percent of the pipe area
  std::string_view ruptureShown;      // "15 %"
  std::string_view millimetres;       // "0.3", written when the roughness unit is mm
  std::string_view millimetresShown;  // "0.30 mm"
  std::string_view inches;            // "0.0118", written for any other unit
  std::string_view inchesShown;       // "0.0118''"
};

// Code order, as comPipeMaterial lists the materials.
[[nodiscard]] const std::array<TypicalPipeValues, PipeMaterialCount>& TypicalPipeValueTable();

// The material of a list position; nothing when no material is chosen.
[[nodiscard]] const TypicalPipeValues* TypicalValuesOf(int material);

// The roughness texts of a material in a unit of comKValueUnit: millimetres at position 0,
// inches otherwise (the panel and the box read the unit the same way).
[[nodiscard]] std::string_view TypicalRoughnessShown(const TypicalPipeValues& values, int unit);
[[nodiscard]] std::string_view TypicalRoughnessWritten(const TypicalPipeValues& values, int unit);

// The rupture Yes writes for a list position; nothing when no material is chosen.
[[nodiscard]] std::optional<int> TypicalRupture(int material);

// Texts of the two panels.
inline constexpr std::string_view RupturePanelTitle = "Estimated pipe rupture (% of pipe area)";
inline constexpr std::string_view RupturePanelQuestion =
    "Do you want to use the typical pipe rupture size ?";
inline constexpr std::string_view RoughnessPanelTitle = "Absolute roughness values";
inline constexpr std::string_view RoughnessPanelQuestion =
    "Do you want to use the typical absolute roughness value ?";

}  // namespace qkiro
