#pragma once
// The check of every input of a pipeline project before an analysis, and the store of the
// inputs once they pass. It runs after the project's save; what it checks is what it stores
// and what the analysis then uses.

#include <optional>
#include <string>

#include "core/model/input_failure.h"
#include "core/model/notice.h"
#include "core/model/pipeline_project.h"
#include "core/model/project_record.h"
#include "core/model/project_state.h"

namespace qkiro {

struct [[nodiscard]] InputCheckOutcome {
  bool passed = false;
  // The program sets the description box to " " before it shows anything, on every road.
  bool blankDescription = false;
  // The first refused input: its message box. The program then shows the window of the
  // failed group (AnalysisState 2, 3 or 4) without focusing a box.
  std::optional<InputFailure> failure;
  // The project's file cannot take the record (no whole record in it).
  std::optional<Notice> notice;
};

// Runs the save's check (CheckBeforeSave) first, then checks the general data, the economic
// data (while EconomicDataActive is 1) and the profile read from the grid, leaving
// AnalysisState 2, 3 or 4 at the first failure. When all pass it stores the windows as a save
// does (StoreForms) and writes that whole record again at the position the file's length
// gives; then AnalysisState and ProfileViewReady are 1.
// A project without a file of its own (file label "Quellair (New project file)") fails as in
// the general data without a message, and nothing is written.
InputCheckOutcome ValidateAnalysisInput(const PipelineForms& forms, ProjectState& state,
                                        ProjectRecord& image);

// The same checks without the store: the first refused input, or passed. Nothing is copied
// or written and the state is left as it was; a project without a file of its own neither
// passes nor names an input.
[[nodiscard]] InputCheckOutcome CheckAnalysisInput(const PipelineForms& forms,
                                                   const ProjectState& state);

// The smallest spacing of the valves that release air under operating pressure in a length
// unit (0 m, 1 km, 2 ft, 3 yards, 4 miles) and the message of a smaller one; none for another
// unit.
struct ReleaseDistanceLimit {
  double minimum = 0;
  std::string message;
};
[[nodiscard]] std::optional<ReleaseDistanceLimit> ReleaseDistanceMinimum(int unit);

}  // namespace qkiro
