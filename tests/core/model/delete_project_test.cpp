/*
 * Follows the deletion of a project through its two halves. CheckDeleteProject reads the open and
 * saved flags and returns a refusal, if there is one, along with the question to ask;
 * DeleteProjectConfirmed runs after a yes, removes the file named in the state and clears the
 * flags. When the file cannot be removed, the state must stay as it was.
 */
#include "core/model/delete_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/core/temp_folder.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;

const Notice kNotSaved{"QUELLAIR KIRO PROJECT",
                       "The project has not been saved and thus cannot be deleted",
                       NoticeIcon::None};
const Notice kNothingOpen{"QUELLAIR KIRO PROGRAM", "First open the project that you want to delete",
                          NoticeIcon::Warning};
const Notice kQuestion{"QUELLAIR KIRO PROGRAM",
                       "Are you sure you want to delete the current project ?",
                       NoticeIcon::Question};

// A project counts as unsaved when its open flag is set and its saved flag is not. One such
// project is enough to refuse: in the last case the pipeline is saved, yet the open deep well is
// not.
TEST(CheckDeleteProject, RefusesUnsavedProjectsAndNoProjectBeforeAsking) {
  struct Case {
    std::int16_t pipelineOpen, pipelineSaved, deepWellOpen, deepWellSaved;
    std::optional<Notice> refusal;
  };
  const Case cases[] = {
      {0, 0, 0, 0, kNothingOpen},
      {0, 1, 0, 1, kNothingOpen},  // saved flags alone open nothing
      {1, 0, 0, 0, kNotSaved},     // edited since the last open or save
      {1, 1, 0, 0, std::nullopt},
      {0, 0, 1, 0, kNotSaved},  // a new deep-well project has no file yet
      {0, 0, 1, 1, std::nullopt},
      {1, 1, 1, 0, kNotSaved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.pipelineOpen << c.pipelineSaved << c.deepWellOpen << c.deepWellSaved);
    ProjectState state;
    state.PipelineProjectOpen = c.pipelineOpen;
    state.PipelineProjectSaved = c.pipelineSaved;
    state.DeepWellProjectOpen = c.deepWellOpen;
    state.DeepWellProjectSaved = c.deepWellSaved;
    const DeleteCheck check = CheckDeleteProject(state);
    EXPECT_EQ(check.refusal, c.refusal);
    // The question is filled in even beside a refusal, so a caller has to look at the refusal
    // first.
    EXPECT_EQ(check.question, kQuestion);
  }
}

class DeleteProjectTest : public ::testing::Test {
 protected:
  // Both kinds start open and saved, so a test can see that a deletion closes both and a failure
  // neither.
  DeleteProjectTest() {
    state_.PipelineProjectOpen = 1;
    state_.PipelineProjectSaved = 1;
    state_.DeepWellProjectOpen = 1;
    state_.DeepWellProjectSaved = 1;
  }
  testing::TempFolder folder_{"delete_project_test"};
  ProjectState state_;
};

TEST_F(DeleteProjectTest, YesDeletesTheTrimmedFileAndClosesTheProject) {
  const fs::path file = folder_ / "line.qla";
  testing::WriteFileBytes(file, testing::Bytes(31256, 0));
  // The blanks around the path must be trimmed for the deletion but stay in the state, as the last
  // check shows.
  state_.ProjectFileName = "  " + file.string() + " ";
  state_.ResultsAvailable = 1;

  const DeleteOutcome outcome = DeleteProjectConfirmed(state_);

  EXPECT_TRUE(outcome.deleted);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(outcome.message,
            (Notice{"QUELLAIR KIRO PROGRAM", "The current project was successfully deleted",
                    NoticeIcon::Warning}));
  EXPECT_EQ(outcome.hiddenWindows,
            (std::vector<ProjectWindow>{ProjectWindow::General, ProjectWindow::Profile,
                                        ProjectWindow::Economic, ProjectWindow::DeepWell,
                                        ProjectWindow::Results}));
  EXPECT_EQ(state_.PipelineProjectOpen, 0);
  EXPECT_EQ(state_.PipelineProjectSaved, 0);
  EXPECT_EQ(state_.DeepWellProjectOpen, 0);
  EXPECT_EQ(state_.DeepWellProjectSaved, 0);
  // The results flag outlives the deletion; it just decides whether the Results window is among
  // those to hide.
  EXPECT_EQ(state_.ResultsAvailable, 1);
  EXPECT_EQ(state_.ProjectFileName, "  " + file.string() + " ");
}

TEST_F(DeleteProjectTest, FileThatCannotBeDeletedIsReportedAndTheProjectStaysOpen) {
  const fs::path subfolder = folder_ / "folder.qla";
  fs::create_directory(subfolder);
  // Three ways to fail: a file that does not exist, a folder in place of a file, and a name that
  // is empty once trimmed.
  for (const std::string& name :
       {(folder_ / "gone.qla").string(), subfolder.string(), std::string("   ")}) {
    SCOPED_TRACE(name);
    state_.ProjectFileName = name;
    const DeleteOutcome outcome = DeleteProjectConfirmed(state_);
    EXPECT_FALSE(outcome.deleted);
    EXPECT_EQ(outcome.message,
              (Notice{"Error !", "Could not delete the project.", NoticeIcon::None}));
    EXPECT_TRUE(outcome.hiddenWindows.empty());
    // The message is the same for each failure, so the cause is carried separately in reason.
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_EQ(state_.PipelineProjectOpen, 1);
    EXPECT_EQ(state_.DeepWellProjectSaved, 1);
  }
  // The standard remove call would delete an empty folder, so this shows that a folder is held
  // back before it gets there.
  EXPECT_TRUE(fs::is_directory(subfolder));
}

TEST_F(DeleteProjectTest, ResultsWindowIsHiddenOnlyWhenResultsAreShown) {
  const fs::path file = folder_ / "well.qdw";
  testing::WriteFileBytes(file, testing::Bytes(720, ' '));
  // ResultsAvailable is left at its default here, and the list below lacks the Results window for
  // that reason.
  state_.ProjectFileName = file.string();
  const DeleteOutcome outcome = DeleteProjectConfirmed(state_);
  ASSERT_TRUE(outcome.deleted);
  EXPECT_EQ(outcome.hiddenWindows,
            (std::vector<ProjectWindow>{ProjectWindow::General, ProjectWindow::Profile,
                                        ProjectWindow::Economic, ProjectWindow::DeepWell}));
}

}  // namespace
}  // namespace qkiro
