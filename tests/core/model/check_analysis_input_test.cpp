/*
 * Exercises CheckAnalysisInput, which judges the window contents against a project state and,
 * unlike the check of a real run, stores and writes nothing. Each test pairs forms with a state,
 * calls the check and looks at passed, failure and notice. The last one first saves and reopens a
 * project, so that the forms come from the fill of an open instead of from the builder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/input_check.h"
#include "core/shell/session.h"
#include "support/core/form_readback.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

using testing::GridRow;
using testing::ScratchFolder;
using testing::StateFor;
using testing::ValidPipelineForms;

TEST(CheckAnalysisInput, PassesValidInputsWithoutStoringOrWriting) {
  ScratchFolder folder;
  // The name is never created on disk, so its absence afterwards proves that nothing was written.
  const std::filesystem::path file = folder / "never.qla";
  const ProjectState state = StateFor(SystemKind::Pumping, file);
  const InputCheckOutcome outcome =
      CheckAnalysisInput(ValidPipelineForms(SystemKind::Pumping), state);
  EXPECT_TRUE(outcome.passed);
  EXPECT_FALSE(outcome.failure);
  EXPECT_FALSE(outcome.notice);
  EXPECT_FALSE(std::filesystem::exists(file)) << "the check alone writes nothing";
}

TEST(CheckAnalysisInput, NamesTheFirstRefusalAsTheFullCheckDoes) {
  ScratchFolder folder;
  const std::filesystem::path file = folder / "never.qla";
  PipelineForms forms = ValidPipelineForms(SystemKind::Pumping);
  forms.general.txtFlowrate = "0";
  // Row 1 counts from zero, so the refusal below speaks of point 2.
  forms.profile.rows[1] = GridRow("High point", "abc", "120", "200", "Nothing");
  const InputCheckOutcome outcome = CheckAnalysisInput(forms, StateFor(SystemKind::Pumping, file));
  EXPECT_FALSE(outcome.passed);
  ASSERT_TRUE(outcome.failure);
  // The save's own check comes first: the cell that is no number before the zero flow.
  EXPECT_EQ(outcome.failure->window, ProjectWindow::Profile);
  EXPECT_EQ(outcome.failure->text,
            "There is an error in the profile data at point 2. \"abc\" is not a number.");
  EXPECT_EQ(outcome.failure->title, "Error !");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(CheckAnalysisInput, AProjectWithoutAFileNeitherPassesNorNamesAnInput) {
  ProjectState state = StateFor(SystemKind::Gravitation, "");
  // The label of a new project marks it as having no file of its own.
  state.GeneralFileLabel = NewProjectFileLabel;
  const InputCheckOutcome outcome =
      CheckAnalysisInput(ValidPipelineForms(SystemKind::Gravitation), state);
  EXPECT_FALSE(outcome.passed);
  // A missing failure does not mean a pass: callers must test passed itself.
  EXPECT_FALSE(outcome.failure);
}

// The driver of the golden runs checks an opened file on what its windows would hold.
TEST(CheckAnalysisInput, PassesWhatTheWindowsHoldAfterASavedProjectIsOpened) {
  ScratchFolder folder;
  const std::filesystem::path file = folder / "opened.qla";
  const PipelineForms saved = ValidPipelineForms(SystemKind::Gravitation);
  ProjectState state = StateFor(SystemKind::Gravitation, file);
  RecordImages images;
  ASSERT_EQ(SaveProject(saved, state, images.project).status, SaveStatus::Written);

  ProjectState opened;
  // OpenProject takes the file to read from the state, so the name is set before the call.
  opened.ProjectFileName = file.string();
  const OpenOutcome outcome = OpenProject(opened, images.project, text::Date{2024, 1, 1});
  ASSERT_TRUE(outcome.opened);
  // Turns the fill steps of the open back into forms, which the check can then read like typed
  // ones.
  const PipelineForms forms = testing::FormsFromFill(outcome.fill);
  EXPECT_EQ(opened.GeneralFileLabel, file.string());
  EXPECT_EQ(forms.general.txtProject, saved.general.txtProject);
  EXPECT_EQ(forms.general.txtFlowrate, saved.general.txtFlowrate);
  EXPECT_EQ(forms.general.comFlowrate, saved.general.comFlowrate);
  EXPECT_EQ(forms.general.vscRupture, saved.general.vscRupture);
  EXPECT_EQ(forms.economic.txtWaterCost, saved.economic.txtWaterCost);
  EXPECT_TRUE(forms.economic.optYes);
  EXPECT_FALSE(forms.economic.optNo);
  // Asserted, not expected, because the next line indexes the third row.
  ASSERT_EQ(forms.profile.rows.size(), 3u);
  EXPECT_EQ(forms.profile.rows[2][1], "Town reservoir           ") << "as the grid shows it";
  EXPECT_TRUE(CheckAnalysisInput(forms, opened).passed);
}

}  // namespace
}  // namespace qkiro
