#pragma once
// The sample-project writers: each holds its samples as data, entries as a designer types them,
// and writes them through the core's own save path as the Save command stores a project from
// its windows.

#include <span>
#include <string>
#include <string_view>

#include "core/deepwell/deep_well_form.h"
#include "core/model/project_state.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro::testing {

// A sample project: the name of its file, its kind and its windows' entries.
struct SampleProject {
  std::string fileName;
  SystemKind kind = SystemKind::Pumping;
  LineEntries line;
  EconomyEntries economy;
  ProfileEntries profile;
};

// A sample deep-well project: the name of its file and its window's entries.
struct DeepWellSample {
  std::string fileName;
  DeepWellFormData form;
};

// The whole of a writer called as `tool FOLDER`: saves each sample into FOLDER in order
// (replacing its file, the file label naming it), the deep-well samples after the pipeline ones,
// up to the first that fails, which is told on
// the standard error stream after the tool's name. The exit status is 0 when every sample is
// written, 1 when a save fails, 2 (after a usage line) when the folder is not the one argument.
[[nodiscard]] int SampleWriterMain(int argc, char** argv, std::string_view tool,
                                   const ProjectAuthor& author,
                                   std::span<const SampleProject> samples,
                                   std::span<const DeepWellSample> wells = {});

}  // namespace qkiro::testing
