#pragma once
// What the program keeps between operations: the working variables, the record images and the
// analyses. The program owns one session; windows and procedures take the parts they need by
// reference, and tests make their own.

#include "core/analysis/analysis_session.h"
#include "core/deepwell/deep_well_record.h"
#include "core/model/project_record.h"
#include "core/model/project_state.h"

namespace qkiro {

// The one record image of each kind. A save fills it and an open reads into it; later steps
// rely on what it still holds.
struct RecordImages {
  ProjectRecord project;
  DeepWellRecord deepWell;
};

struct Session {
  ProjectState state;
  RecordImages images;
  AnalysisSession analysis;
};

}  // namespace qkiro
