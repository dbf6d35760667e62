// No road writes a file the program then refuses to open: the writer runs the open's own check
// first, and a record it would refuse leaves the old file byte for byte as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/deepwell/deep_well_project.h"
#include "core/model/input_check.h"
#include "core/model/pipeline_project.h"
#include "core/model/project_record_check.h"
#include "core/model/record_file.h"
#include "core/shell/session.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::ScratchFolder;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

Bytes FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the writer's whole message around the check's reason. The tests compare it exactly, so the
// wording here and in the writer must change together.
std::string Refused(const std::string& reason) {
  return "The file would not open again (" + reason + ").";
}

// A saved pumping project: its file and its record.
struct SavedPipeline {
  // Members are set up in the order they stand: file needs folder, and state needs file. Moving
  // one above what it uses would read it before it exists.
  ScratchFolder folder;
  fs::path file = folder / "line.qla";
  ProjectState state = testing::StateFor(SystemKind::Pumping, file);
  RecordImages images;
  PipelineForms forms = testing::ValidPipelineForms(SystemKind::Pumping);

  // The save writes the file and works on images.project, which the tests then copy as their valid
  // record. It is checked with an EXPECT because a fatal ASSERT returns from its function, which a
  // constructor does not allow.
  SavedPipeline() {
    EXPECT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);
  }
};

// Each row spoils one field, and the open and the writer must both refuse the record for that
// field. A rule known to the open alone would let the writer replace a good file with one that
// cannot be opened.
TEST(RecordWriter, RefusesEveryPipelineRecordTheOpenRefusesAndKeepsTheOldFile) {
  struct Case {
    const char* reason;
    std::function<void(ProjectRecord&)> spoil;
  };
  // The rows cover characters a text cannot hold, numbers that are not finite and codes outside
  // their range. The byte in a reason is decimal, so '\x81' reads 129 and '\x9D' reads 157, and
  // the number in brackets is the array index.
  const Case cases[] = {
      {"ProjectName holds the byte 129, no character of a text",
       [](ProjectRecord& r) { r.ProjectName[3] = '\x81'; }},
      {"Designer holds the byte 10, no character of a text",
       [](ProjectRecord& r) { r.Designer[0] = '\n'; }},
      {"ProjectDescription holds the byte 11, no character of a text",
       [](ProjectRecord& r) { r.ProjectDescription[5] = '\v'; }},
      {"PointDescription(2) holds the byte 11, no character of a text",
       [](ProjectRecord& r) { r.PointDescription[2] = "Line one\vLine two"; }},
      {"ExistingValveDescription(3) holds the byte 157, no character of a text",
       [](ProjectRecord& r) { r.ExistingValveDescription[3][0] = '\x9D'; }},
      {"OperatingFlowRate NaN", [](ProjectRecord& r) { r.OperatingFlowRate = kNaN; }},
      {"PipeDiameter(2) Infinity", [](ProjectRecord& r) { r.PipeDiameter[2] = kInfinity; }},
      {"PumpHead(1) -Infinity", [](ProjectRecord& r) { r.PumpHead[1] = -kInfinity; }},
      {"ControlPointKind(3) 99", [](ProjectRecord& r) { r.ControlPointKind[3] = 99; }},
      {"FlowRateUnit -1", [](ProjectRecord& r) { r.FlowRateUnit = -1; }},
      {"SystemType 2", [](ProjectRecord& r) { r.SystemType = 2; }},
  };
  SavedPipeline saved;
  const Bytes old = FileBytes(saved.file);
  ASSERT_EQ(old.size(), ProjectRecordLength);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ProjectRecord record = saved.images.project;
    c.spoil(record);
    // The open refuses the record for that reason ...
    ProjectState state;
    ProjectRecord image;
    const OpenOutcome open = OpenProjectRecord(record, state, image, {2024, 3, 15});
    ASSERT_FALSE(open.opened);
    // Searched, not compared: the open may put more text around the reason, while the writer's
    // message below must match in full.
    EXPECT_NE(open.reason.find(c.reason), std::string::npos) << open.reason;
    // ... so the writer does not write it.
    const RecordWriteResult written = WriteRecord(
        saved.file, ProjectRecordLength, EncodeProjectRecord(record), ProjectRecordBytesRefusal);
    EXPECT_EQ(written.status, RecordStatus::Refused);
    EXPECT_EQ(written.message, Refused(c.reason));
    EXPECT_EQ(FileBytes(saved.file), old);
  }
  // The unspoiled record passes the same check and is written, so the refusals above come from the
  // spoiled fields and not from a writer that takes nothing.
  EXPECT_EQ(WriteRecord(saved.file, ProjectRecordLength, EncodeProjectRecord(saved.images.project),
                        ProjectRecordBytesRefusal)
                .status,
            RecordStatus::Ok);
}

TEST(RecordWriter, RefusesEveryDeepWellRecordTheOpenRefusesAndKeepsTheOldFile) {
  struct Case {
    const char* reason;
    std::function<void(DeepWellRecord&)> spoil;
  };
  const Case cases[] = {
      {"the project name holds the byte 11, no character of a text",
       [](DeepWellRecord& r) { r.DeepWellProjectName[0] = '\v'; }},
      {"the designer holds the byte 129, no character of a text",
       [](DeepWellRecord& r) { r.DeepWellDesigner[2] = '\x81'; }},
      {"the description holds the byte 12, no character of a text",
       [](DeepWellRecord& r) { r.DeepWellDescription[0] = '\f'; }},
      {"the pump head is not a finite number",
       [](DeepWellRecord& r) { r.DeepWellPumpHead = kNaN; }},
      {"the well diameter is not a finite number",
       [](DeepWellRecord& r) { r.DeepWellDiameter = kInfinity; }},
      {"the installation type 5 is not one of the 2 entries of its list",
       [](DeepWellRecord& r) { r.InstallationType = 5; }},
  };
  ScratchFolder folder;
  const fs::path file = folder / "well.qdw";
  const DeepWellRecord valid = DeepWellDefaults(0, {2024, 3, 15});
  // This first write creates the file and shows that the defaults pass the check; each row below
  // starts from that record and changes one field.
  ASSERT_EQ(WriteRecord(file, DeepWellRecordLength, EncodeDeepWellRecord(valid),
                        DeepWellRecordBytesRefusal)
                .status,
            RecordStatus::Ok);
  const Bytes old = FileBytes(file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    DeepWellRecord record = valid;
    c.spoil(record);
    // The check on the record and the one on its encoded bytes have to give the same reason, so
    // the spoiled value must survive the encoding.
    EXPECT_EQ(ValidateDeepWellRecord(record), c.reason);
    const RecordWriteResult written = WriteRecord(
        file, DeepWellRecordLength, EncodeDeepWellRecord(record), DeepWellRecordBytesRefusal);
    EXPECT_EQ(written.status, RecordStatus::Refused);
    EXPECT_EQ(written.message, Refused(c.reason));
    EXPECT_EQ(FileBytes(file), old);
  }
}

// A text the windows let through but the file cannot take back (a vertical tab of an imported
// description) stops every save road with the open's reason, before the old file is touched.
TEST(RecordWriter, EverySaveRoadStopsWithTheOpensReason) {
  const std::string pointReason = "PointDescription(2) holds the byte 11, no character of a text";
  const std::string nameReason = "the project name holds the byte 129, no character of a text";
  {
    SavedPipeline saved;
    const Bytes old = FileBytes(saved.file);
    // Rows count from 0 and the record's points from 1 here, so rows[1] becomes
    // PointDescription(2), the index pointReason names.
    saved.forms.profile.rows[1][1] = "Line one\vLine two";
    const SaveOutcome save = SaveProject(saved.forms, saved.state, saved.images.project);
    EXPECT_EQ(save.status, SaveStatus::Failed);
    EXPECT_EQ(save.notice, CantSaveProjectNotice(Refused(pointReason)));
    EXPECT_FALSE(save.reopenDue);
    EXPECT_EQ(FileBytes(saved.file), old);

    // The check before an analysis meets the same refusal as the plain save: it does not pass,
    // gives the same notice and leaves the file alone.
    const InputCheckOutcome analysis =
        ValidateAnalysisInput(saved.forms, saved.state, saved.images.project);
    EXPECT_FALSE(analysis.passed);
    EXPECT_EQ(analysis.notice, CantSaveProjectNotice(Refused(pointReason)));
    EXPECT_EQ(FileBytes(saved.file), old);
  }
  {
    ScratchFolder folder;
    ProjectState state;
    state.ProjectFileName = (folder / "well.qdw").string();
    DeepWellRecord image;
    DeepWellFormData form;
    // U+0081 has the value 129, the byte nameReason gives. The fields below are filled in so that
    // the name is what stops the save.
    form.txtProject = "Bore\u0081hole";
    form.txtDesigner = "T. Mokoena";
    form.txtFlowrate = form.txtHead = "80";
    form.txtGroundLevel = form.txtWaterRestLevel = form.txtOperatingLevel = "10";
    form.txtPumpLevel = form.txtDiameterDW = "10";
    form.comFlowrate = 3;
    const DeepWellSaveOutcome save = SaveDeepWellProject(state, image, form);
    EXPECT_EQ(save.status, SaveStatus::Failed);
    EXPECT_EQ(save.reason, Refused(nameReason));
    // There was no file before, so a refused save must not leave one. The caller's image stays
    // blank too, so it does not hold a project that was not written.
    EXPECT_FALSE(fs::exists(state.ProjectFileName));
    EXPECT_EQ(image, DeepWellRecord{});
  }
}

}  // namespace
}  // namespace qkiro
