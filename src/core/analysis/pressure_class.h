#pragma once
// Pressure classes of the air valves: the valve class from the operating head at a point and
// the maximum pressure rating from the static head, in bar with metric units and in psi with
// US customary units. The water family is made for 16 to 64 bar, the sewage family for 10 to
// 25 bar; a head above the family's top class reads "> 64 Bar" or "> 25 Bar".

#include <optional>
#include <string_view>

#include "core/engine/analysis_table.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

enum class PressureClass { Class10, Class16, Class25, Class40, Class64, AboveTop };

// The text of a class for the fluid in the unit system ("16 Bar", "275 Psi", "> 25 Bar").
[[nodiscard]] std::string_view PressureClassText(PressureClass pressureClass, bool sewage,
                                                 bool usUnits);

// The class the class setting fixes: position 1 to 4 of the fluid's list (water 16, 25, 40,
// 64 bar; sewage 10, 16, 25 bar; position 4 is 64 bar for either). Nothing for 0
// ("Calculate automatically") and for a position the list does not offer, which is computed
// from the heads as 0 is.
[[nodiscard]] std::optional<PressureClass> ChosenPressureClass(int valveClass, bool sewage);

// The class a head in metres needs, every limit a strict "greater than": water up to 160 m
// (190 m in US units) 16 bar, then 250, 400 and 640 m; sewage up to 100, 160 and 250 m.
// A negative head falls into the lowest class.
[[nodiscard]] PressureClass PressureClassForHead(float head, bool sewage, bool usUnits);

// Writes ValveClassText from the operating head (gradeline less pipe level) and
// StaticClassText from the static head of both sides of rows 1..AnalysisPointCount; a side
// reading "No air valve required" gets "-" in both. A fixed class setting writes that class
// whatever the heads.
void SelectPressureClass(const ProjectState& state, const SIValues& si, AnalysisTable& table);

}  // namespace qkiro
