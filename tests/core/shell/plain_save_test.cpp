// A plain Save stores what the windows show after an open; they show every stored value by a
// text that reads back to it, so Open, Save, reopen and Save again changes no byte and no result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/analysis/analysis_run.h"
#include "core/model/pipeline_project.h"
#include "core/model/project_record.h"
#include "core/shell/session.h"
#include "support/core/form_readback.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

using testing::ScratchFolder;

const text::Date kToday{2026, 12, 12};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string PumpingExample() {
  return ReadAll(std::filesystem::path(QKIRO_FIXTURES) / ".." / ".." / "examples" /
                 "Pumping example.qla");
}

ProjectRecord Decode(const std::string& bytes) {
  EXPECT_EQ(bytes.size(), ProjectRecordLength);
  std::array<std::uint8_t, ProjectRecordLength> raw{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
  return DecodeProjectRecord(raw);
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PlainSaveTest : public ::testing::Test {
 protected:
  // Opens the file and saves what the windows then hold, as a Save without an edit does;
  // returns the file's bytes after the save.
  std::string OpenAndSave() {
    ProjectState& state = session->state;
    state.ProjectFileName = file.string();
    opened = OpenProject(state, session->images.project, kToday);
    EXPECT_TRUE(opened.opened) << opened.reason;
    const SaveOutcome saved =
        SaveProject(testing::FormsFromFill(opened.fill), state, session->images.project);
    EXPECT_EQ(saved.status, SaveStatus::Written) << (saved.failure  ? saved.failure->text
                                                     : saved.notice ? saved.notice->text
                                                                    : "");
    return ReadAll(file);
  }

  // The economic assessment of the opened project.
  EconomicResult Economics() {
    AnalysisChoice choice;
    choice.newBurst = choice.newDrain = choice.economic = true;
    AnalysisRunOptions options;
    options.commentFolder = folder.path();
    const AnalysisRunResult run =
        RunAnalysisStages(session->state, choice, session->analysis.data(), options);
    EXPECT_TRUE(run.ok()) << run.failure->text;
    EXPECT_TRUE(run.economic);
    return run.economic ? run.economic->assessment : EconomicResult{};
  }

  ScratchFolder folder;
  std::filesystem::path file = folder / "project.qla";
  std::unique_ptr<Session> session = std::make_unique<Session>();
  OpenOutcome opened;
};

// Values the 7-digit text of a box did not keep: 8 and 9 significant digits, an energy cost
// beyond the single's integers, rates of two decimals.
TEST_F(PlainSaveTest, OpenSaveReopenAndSaveWriteTheSameBytes) {
  ProjectRecord record = Decode(PumpingExample());
  record.AccumulatedLength[2] = 12345.678f;
  record.InvertLevel[2] = 1234.5678f;
  record.InvertLevel[3] = 23999.999f;
  record.PipeDiameter[2] = 123456789.0f;
  record.OperatingFlowRate = 0.12345679f;
  record.Roughness = 1.0f / 3.0f;
  record.PumpFlow[2] = 12345678.0f;
  record.EnergyCost = 123456789012.0f;
  record.PumpingHours = 23.999999f;
  record.EscalationRate = 8.25f;
  record.DiscountRate = 6.75f;
  const auto bytes = EncodeProjectRecord(record);
  const std::string original(bytes.begin(), bytes.end());
  WriteAll(file, original);

  const std::string first = OpenAndSave();
  const std::string second = OpenAndSave();

  EXPECT_TRUE(first == original) << "the first Save changed the file";
  EXPECT_TRUE(second == first) << "the second Save changed the file";
  const ProjectRecord saved = Decode(second);
  EXPECT_EQ(saved.AccumulatedLength[2], 12345.678f);
  EXPECT_EQ(saved.InvertLevel[3], 23999.999f);
  EXPECT_EQ(saved.PipeDiameter[2], 123456789.0f);
  EXPECT_EQ(saved.EnergyCost, 123456789012.0f);
  EXPECT_EQ(saved.EscalationRate, 8.25f);
  EXPECT_EQ(saved.DiscountRate, 6.75f);
  // The boxes show the rates with the decimals they hold.
  EXPECT_EQ(opened.fill.Step(ProjectWindow::Economic, "txtEscalation", FillAction::Text)->text,
            "8.25");
  EXPECT_EQ(opened.fill.Step(ProjectWindow::Economic, "txtDiscountRate", FillAction::Text)->text,
            "6.75");
}

// The pumping example as it ships and with a discount rate of 8.25 %: a Save without an edit
// keeps its file and its economic saving (a Save that wrote 8.3 % made R956,192 of R960,544),
// and the grid shows the rates the run used.
TEST_F(PlainSaveTest, TheEconomicRunIsTheSameBeforeAndAfterAPlainSave) {
  struct Case {
    const char* what;
    float discount;
    const char* firstRow;  // the grid's lowest discount rate
    const char* saving;
  };
  const Case cases[] = {{"as shipped", 0, "", ""},
                        {"a discount rate of 8.25 %", 8.25f, "6.25%", "R960,544"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string example = PumpingExample();
    if (c.discount != 0) {
      ProjectRecord record = Decode(example);
      record.DiscountRate = c.discount;
      const auto bytes = EncodeProjectRecord(record);
      example.assign(bytes.begin(), bytes.end());
    }
    WriteAll(file, example);
    session = std::make_unique<Session>();
    session->state.ProjectFileName = file.string();
    ASSERT_TRUE(OpenProject(session->state, session->images.project, kToday).opened);
    const EconomicResult before = Economics();

    EXPECT_TRUE(OpenAndSave() == example) << "a plain Save changed the file";
    const EconomicResult after = Economics();

    EXPECT_EQ(after.savingCaption, before.savingCaption);
    EXPECT_EQ(after.grid.text, before.grid.text);
    if (*c.firstRow != '\0') {
      EXPECT_EQ(after.grid.text[1][0], c.firstRow);
      EXPECT_EQ(after.savingCaption, c.saving);
    }
  }
}

}  // namespace
}  // namespace qkiro
