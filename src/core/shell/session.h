#pragma once
// What the program keeps between operations: the working variables, the record images and the
// analyses. The program owns one session; windows and procedures take the parts they need by
// reference, and tests make their own.

#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/shell/record_images.h"

namespace qkiro {

struct Session {
  ProjectState state;
  RecordImages images;
  AnalysisSession analysis;
};

}  // namespace qkiro
