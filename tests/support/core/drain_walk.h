#pragma once
// The drain analysis as a plain walk over every section, every drainage valve in it and its
// record summits: slow (the fourth power of the points at worst) but read straight off the
// rules, so the tests hold the fast analysis against it.

#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/model/project_state.h"

namespace qkiro::test {

[[nodiscard]] EngineResult DrainFlowsByWalk(const ProjectState& state, AnalysisTable& table);

}  // namespace qkiro::test
