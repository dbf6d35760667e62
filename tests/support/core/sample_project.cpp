/*
 * Saves a list of sample projects into a folder through the core's save functions and reports the
 * outcome as an exit status. SampleWriterMain checks the arguments, then hands each sample to the
 * helper for its type and stops at the first false. The helpers start from a new state and record
 * each time, so nothing carries over between files.
 */
#include "support/core/sample_project.h"

#include <cstdint>
#include <filesystem>
#include <iostream>

#include "core/deepwell/deep_well_project.h"
#include "core/model/pipeline_project.h"

namespace qkiro::testing {
namespace {

bool SaveSample(const std::filesystem::path& folder, const ProjectAuthor& author,
                const SampleProject& sample, std::string_view tool) {
  const std::filesystem::path file = folder / sample.fileName;
  // The save then starts with no file from an earlier run in place. A file that is not there is no
  // error to remove.
  std::filesystem::remove(file);
  ProjectState state;
  // The forms carry no kind, so it reaches the save through the state alone and the sample's
  // entries have to suit it.
  state.SystemType = Stored(sample.kind);
  state.ProjectFileName = file.string();
  ProjectRecord image;
  const PipelineForms forms = EnteredForms(author, sample.line, sample.economy, sample.profile);
  const SaveOutcome saved = SaveProject(forms, state, image);
  if (saved.status != SaveStatus::Written) {
    std::cerr << tool << ": " << file.string() << " was not written";
    // The status decides on failure; the failure text is optional and added only when there is
    // one.
    if (saved.failure) std::cerr << ": " << saved.failure->text;
    std::cerr << "\n";
    return false;
  }
  return true;
}

bool SaveDeepWellSample(const std::filesystem::path& folder, const DeepWellSample& sample,
                        std::string_view tool) {
  const std::filesystem::path file = folder / sample.fileName;
  std::filesystem::remove(file);
  ProjectState state;
  state.SystemType = Stored(SystemKind::DeepWell);
  state.ProjectFileName = file.string();
  DeepWellRecord image;
  const DeepWellSaveOutcome saved = SaveDeepWellProject(state, image, sample.form);
  if (saved.status != SaveStatus::Written) {
    std::cerr << tool << ": " << file.string() << " was not written";
    if (saved.failure) std::cerr << ": " << saved.failure->text;
    // A deep-well save can give a reason besides the failure, and both are printed when both are
    // there.
    if (!saved.reason.empty()) std::cerr << ": " << saved.reason;
    std::cerr << "\n";
    return false;
  }
  return true;
}

}  // namespace

int SampleWriterMain(int argc, char** argv, std::string_view tool, const ProjectAuthor& author,
                     std::span<const SampleProject> samples,
                     std::span<const DeepWellSample> wells) {
  // The program's name counts too, so 2 means exactly one argument.
  if (argc != 2) {
    std::cerr << "usage: " << tool << " FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const SampleProject& sample : samples) {
    // Samples written before the failing one stay in the folder.
    if (!SaveSample(folder, author, sample, tool)) return 1;
  }
  for (const DeepWellSample& well : wells) {
    if (!SaveDeepWellSample(folder, well, tool)) return 1;
  }
  return 0;
}

}  // namespace qkiro::testing
