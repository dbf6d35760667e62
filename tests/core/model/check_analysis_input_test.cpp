#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/input_check.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

using testing::GridRow;
using testing::ScratchFolder;
using testing::StateFor;
using testing::ValidPipelineForms;

TEST(CheckAnalysisInput, PassesValidInputsWithoutStoringOrWriting) {
  ScratchFolder folder;
  const std::filesystem::path file = folder / "never.qla";
  const ProjectState state = StateFor(SystemKind::Pumping, file);
  const InputCheckOutcome outcome =
      CheckAnalysisInput(ValidPipelineForms(SystemKind::Pumping, file.string()), state);
  EXPECT_TRUE(outcome.passed);
  EXPECT_FALSE(outcome.failure);
  EXPECT_FALSE(outcome.notice);
  EXPECT_FALSE(std::filesystem::exists(file)) << "the check alone writes nothing";
}

TEST(CheckAnalysisInput, NamesTheFirstRefusalAsTheFullCheckDoes) {
  ScratchFolder folder;
  const std::filesystem::path file = folder / "never.qla";
  PipelineForms forms = ValidPipelineForms(SystemKind::Pumping, file.string());
  forms.general.txtFlowrate = "0";
  forms.profile.rows[1] = GridRow("High point", "abc", "120", "200", "Nothing");
  const InputCheckOutcome outcome =
      CheckAnalysisInput(forms, StateFor(SystemKind::Pumping, file));
  EXPECT_FALSE(outcome.passed);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.failure->window, "frmGeneral");
  EXPECT_EQ(outcome.failure->text, "The operating flow rate must be greater than zero !");
  EXPECT_EQ(outcome.failure->title, "Error !");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(CheckAnalysisInput, AProjectWithoutAFileNeitherPassesNorNamesAnInput) {
  PipelineForms forms = ValidPipelineForms(SystemKind::Gravitation, "Quellair (New project file)");
  const InputCheckOutcome outcome =
      CheckAnalysisInput(forms, StateFor(SystemKind::Gravitation, ""));
  EXPECT_FALSE(outcome.passed);
  EXPECT_FALSE(outcome.failure);
}

}  // namespace
}  // namespace qkiro
