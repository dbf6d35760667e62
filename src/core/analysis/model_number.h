#pragma once
// Model numbers of the air valves: size code, family code, function letters and class code,
// then " 1" ("080TDA16 1", "300TDAvc16 1"). A side without a valve, or one that needs special
// analysis, reads "-".

#include <string>
#include <string_view>

#include "core/engine/analysis_table.h"
#include "core/model/project_state.h"

namespace qkiro {

// The function letters of a model number.
enum class ModelSuffix {
  Plain,                  // none
  LargeSize,              // "c": a 10 or 12-inch valve
  Vacuum,                 // "v": the gradeline at or below the pipe
  VacuumLargeSize,        // "vc"
  ReservoirEnd,           // "bv": an end of the line at a reservoir, whatever the gradeline
  ReservoirEndLargeSize,  // "bvc"
};

[[nodiscard]] std::string_view ModelSuffixLetters(ModelSuffix suffix);

// The letters a valve takes: large, then the gradeline at or below the pipe, then a reservoir
// at its end of the line, each later rule replacing the earlier ones.
[[nodiscard]] ModelSuffix ModelSuffixFor(bool large, bool vacuum, bool reservoirEnd);

// The two-character code of a trimmed valve class text: "16 Bar" and "275 Psi" give "16",
// a class above the family's top "??"; empty for a text that is no class.
[[nodiscard]] std::string_view ClassCodeOf(std::string_view classText);

// The model number of one valve side from its trimmed size and class texts; "-" for the size
// "-". Metric sizes read "25 mm" and give "025"; US sizes read "4''" and give the size code of
// so many inches.
[[nodiscard]] std::string ValveModelNumber(std::string_view sizeText, std::string_view classText,
                                           bool sewage, bool usUnits, bool vacuum,
                                           bool reservoirEnd);

// Writes ValveModelText of both sides of rows 1..AnalysisPointCount. The gradeline test uses
// HGL less the pipe level of the row; the first row of a line that starts at a reservoir and
// the last row of one that ends at a reservoir are reservoir ends.
void BuildValveModelNumbers(const ProjectState& state, AnalysisTable& table);

}  // namespace qkiro
