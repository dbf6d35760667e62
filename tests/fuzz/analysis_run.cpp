// A whole run on a mutated project record, in memory: the open, the input check on the
// windows the open fills, the analysis with burst, drain and the economic stage, then one
// press of Optimize, with the comment files kept in memory. Every road ends in results or a
// refusal; a crash, a sanitizer report or an input slower than the run's time limit is a
// finding.
#include "core/analysis/analysis_run.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/analysis/optimization.h"
#include "core/model/input_check.h"
#include "core/model/pipeline_project.h"
#include "core/model/project_record.h"
#include "core/shell/session.h"
#include "support/core/form_readback.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qkiro;
  std::array<std::uint8_t, ProjectRecordLength> bytes{};
  std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
  const ProjectRecord record = DecodeProjectRecord(bytes);

  const auto session = std::make_unique<Session>();
  ProjectState& state = session->state;
  state.ProjectFileName = "fuzz.qla";
  const OpenOutcome opened =
      OpenProjectRecord(record, state, session->images.project, text::Date{2026, 12, 12});
  if (!opened.opened) return 0;

  const PipelineForms forms = testing::FormsFromFill(opened.fill);
  const InputCheckOutcome checked = CheckAnalysisInput(forms, state);
  if (!checked.passed || checked.failure) return 0;

  // The comment files are formed as for the disk and dropped.
  std::size_t commentBytes = 0;
  const CommentFileWriter keep = [&commentBytes](const std::filesystem::path&,
                                                 std::string_view file) {
    commentBytes += file.size();
    return true;
  };
  AnalysisRunOptions options;
  options.commentWriter = keep;
  // The economic assessment as the analysis window offers it: with economic data only.
  const AnalysisRunResult run = RunAnalysisStages(
      state, {true, true, state.EconomicDataActive == 1}, session->analysis.data(), options);
  if (!run.ok()) return 0;
  if (!run.commentFileWritten) __builtin_trap();

  const OptimizationResult optimized = OptimizeAirValvePositions(
      state, *session->analysis.si, *session->analysis.table, *session->analysis.optimized,
      QuotedFormTexts(forms.general, forms.profile), {}, keep);
  if (optimized.ok() && !optimized.commentFileWritten) __builtin_trap();
  return 0;
}
