#include "core/model/project_state.h"

#include <gtest/gtest.h>

#include "core/model/general_form.h"

namespace qkiro {
namespace {

TEST(ProjectState, StartsWithNoProjectAndMetricRandSoundOn) {
  ProjectState state;
  EXPECT_EQ(state.PipelineProjectOpen, 0);
  EXPECT_EQ(state.DeepWellProjectOpen, 0);
  EXPECT_EQ(state.ResultsAvailable, 0);
  EXPECT_TRUE(state.ProjectFileName.empty());
  EXPECT_EQ(state.USUnits, 0);
  EXPECT_EQ(state.CurrencyDollar, 0);
  EXPECT_EQ(state.SoundOff, 0);
  EXPECT_EQ(state.PointDescription[MaxProfilePoints], std::string(PointTextWidth, ' '));
}

TEST(InvalidateResults, ClosesTheResultsWindowOnlyWhileResultsAreShown) {
  struct Case {
    std::int16_t results;
    bool expectClose;
  };
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    ProjectState state;
    state.ResultsAvailable = c.results;
    state.OptimizedResultsAvailable = 1;
    state.PipelineProjectSaved = 1;
    bool closed = false;
    InvalidateResults(state, [&] { closed = true; });
    EXPECT_EQ(closed, c.expectClose);
    EXPECT_EQ(state.ResultsAvailable, 0);
    EXPECT_EQ(state.OptimizedResultsAvailable, 0);
    EXPECT_EQ(state.PipelineProjectSaved, 0) << "an edit always ends the saved state";
  }
}

TEST(HoldsUnsavedChanges, AnOpenProjectThatIsEditedOrHasNoFileYet) {
  struct Case {
    const char* what;
    bool pipeline;
    bool open;
    bool edited;
    bool hasFile;
    bool expected;
  };
  const Case cases[] = {
      {"pipeline as opened", true, true, false, true, false},
      {"pipeline edited", true, true, true, true, true},
      {"new pipeline without a file", true, true, false, false, true},
      {"deep well as saved", false, true, false, true, false},
      {"deep well edited", false, true, true, true, true},
      {"new deep well without a file", false, true, false, false, true},
      {"no project, edits left behind", true, false, true, false, false},
  };
  for (const Case& c : cases) {
    ProjectState state;
    (c.pipeline ? state.PipelineProjectOpen : state.DeepWellProjectOpen) = c.open ? 1 : 0;
    const std::string label = c.hasFile ? "/projects/line.qla" : std::string(NewProjectFileLabel);
    (c.pipeline ? state.GeneralFileLabel : state.DeepWellFileLabel) = label;
    // The other kind's label never counts.
    (c.pipeline ? state.DeepWellFileLabel : state.GeneralFileLabel) = NewProjectFileLabel;
    state.UnsavedEdits = c.edited;
    EXPECT_EQ(HoldsUnsavedChanges(state), c.expected) << c.what;
  }
}

TEST(MarkEdited, MarksOnlyTheKindOfProjectThatIsOpen) {
  struct Case {
    std::int16_t pipelineOpen;
    std::int16_t deepWellOpen;
    ProjectKind edited;
    bool marked;
  };
  for (const Case c : {Case{1, 0, ProjectKind::Pipeline, true},
                       Case{0, 1, ProjectKind::DeepWell, true},
                       Case{0, 1, ProjectKind::Pipeline, false},
                       Case{1, 0, ProjectKind::DeepWell, false},
                       Case{0, 0, ProjectKind::Pipeline, false}}) {
    ProjectState state;
    state.PipelineProjectOpen = c.pipelineOpen;
    state.DeepWellProjectOpen = c.deepWellOpen;
    MarkEdited(state, c.edited);
    EXPECT_EQ(state.UnsavedEdits, c.marked);
  }
}

}  // namespace
}  // namespace qkiro
