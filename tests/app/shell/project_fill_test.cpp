// Every step of the fills of New and Open reaches a control of the real windows: a fill that
// names a control the windows do not have would otherwise change nothing without a word.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/project_procedures.h"
#include "core/model/form_fill.h"
#include "core/model/pipeline_project.h"
#include "shell_fixture.h"
#include "support/core/fill_lines.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

struct FillCase {
  const char* name;
  SystemKind kind;
  const char* fixture;  // the project file opened; nullptr: New
};

class ProjectFillTest : public ShellTest, public ::testing::WithParamInterface<FillCase> {
 protected:
  [[nodiscard]] FormFill Fill(const FillCase& c) {
    const text::Date today{2026, 3, 14};
    if (c.fixture == nullptr) {
      state_.SystemType = Stored(c.kind);
      return NewPipelineProject(state_, images_.project, today);
    }
    const std::filesystem::path copy = folder_ / "project.qla";
    std::filesystem::copy_file(std::filesystem::path(QKIRO_FIXTURES) / c.fixture, copy);
    state_.ProjectFileName = copy.string();
    OpenOutcome outcome = OpenProject(state_, images_.project, today);
    EXPECT_TRUE(outcome.opened) << c.fixture;
    return std::move(outcome.fill);
  }

  TempFolder folder_;
};

TEST_P(ProjectFillTest, EveryStepFindsItsWindowAndControl) {
  const FormFill fill = Fill(GetParam());
  ASSERT_EQ(state_.SystemType, Stored(GetParam().kind));

  std::vector<std::string> missing;
  for (const std::size_t at : window_.procedures().ApplyFill(fill)) {
    // A pipeline fill only hides the deep-well window, which it never loads.
    if (fill.steps[at].window == ProjectWindow::DeepWell) continue;
    missing.push_back(FillLine(fill.steps[at]));
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
}

INSTANTIATE_TEST_SUITE_P(
    NewAndOpen, ProjectFillTest,
    ::testing::Values(FillCase{"NewPumping", SystemKind::Pumping, nullptr},
                      FillCase{"NewGravitation", SystemKind::Gravitation, nullptr},
                      FillCase{"OpenPumping", SystemKind::Pumping, "pumping-20.qla"},
                      FillCase{"OpenGravitation", SystemKind::Gravitation, "gravitation.qla"}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qkiro::testing
