#pragma once
// The one record image of each kind. A save fills it and an open reads into it; later steps
// rely on what it still holds.

#include "core/deepwell/deep_well_record.h"
#include "core/model/project_record.h"

namespace qkiro {

struct RecordImages {
  ProjectRecord project;
  DeepWellRecord deepWell;
};

}  // namespace qkiro
