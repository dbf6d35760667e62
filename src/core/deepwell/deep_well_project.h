#pragma once
// New, open and save of a deep-well project: the deep-well window's snapshot, the working
// variables, the record image and the "qdw" file. The program shows the messages these return
// and applies their fills in order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/deepwell/deep_well_form.h"
#include "core/deepwell/deep_well_record.h"
#include "core/model/form_fill.h"
#include "core/model/input_failure.h"
#include "core/model/notice.h"
#include "core/model/pipeline_project.h"
#include "core/model/project_state.h"
#include "core/text/short_date.h"

namespace qkiro {

// The record of a new deep-well project: blank texts, today's date, zero numbers and the units of
// the unit preference (USUnits other than 0 is US).
[[nodiscard]] DeepWellRecord DeepWellDefaults(std::int16_t usUnits, const text::Date& today);

// Why a record read from a file cannot be a deep-well project (a text byte that is no character
// of the code page, a list index outside its list, a number that is not finite); empty when it
// can.
[[nodiscard]] std::optional<std::string> ValidateDeepWellRecord(const DeepWellRecord& record);
// The same on a record's bytes, as the open would read them: what a write asks first.
[[nodiscard]] std::optional<std::string> DeepWellRecordBytesRefusal(
    std::span<const std::uint8_t> bytes);

// Copies every field of the record into its working variable. Texts come from the file's
// single-byte code page; a zero byte (a short file) reads as a blank.
void CopyDeepWellRecordToState(const DeepWellRecord& record, ProjectState& state);

// The record that holds the deep-well working variables, texts padded or cut to their widths.
[[nodiscard]] DeepWellRecord DeepWellRecordFromState(const ProjectState& state);

// A new, unsaved deep-well project with the defaults of the unit preference: the record image
// and the working variables are set, and the fill shows them under the label "Quellair (New
// project file)". The caller has set SystemType to DeepWell; the preferences and ProjectFileName
// stay.
[[nodiscard]] FormFill NewDeepWellProject(ProjectState& state, DeepWellRecord& image,
                                          const text::Date& today);

struct [[nodiscard]] DeepWellOpenOutcome {
  bool opened = false;
  // Not opened: " Can't open the deep well project !", and the reason on a second line.
  std::optional<Notice> notice;
  std::string reason;  // why it was not opened, in one sentence
  // Opened from a file that is not one whole record (RecordLengthNotice): shown before the
  // fill, so the user reads it before the window shows.
  std::optional<Notice> warning;
  // Opened: every write in order, ending with the flags. Not opened: the progress shown up to
  // the failure, then lblProgessBar and frmDeepWell hidden; the progress bar stays shown.
  FormFill fill;
};

// Opens the file named by ProjectFileName at the record its length points at. The record is
// checked before anything is taken from it: a missing file, a read error or a record its fields
// cannot hold leaves the state and the record image as they were. The preferences are never
// touched; the units come from the file alone.
DeepWellOpenOutcome OpenDeepWellProject(ProjectState& state, DeepWellRecord& image);

// The same for a record already read from ProjectFileName.
DeepWellOpenOutcome OpenDeepWellRecord(const DeepWellRecord& record, ProjectState& state,
                                       DeepWellRecord& image);

// The save's refusals, in order, on the snapshot: the first empty required box, then the first
// number box whose whole text is no number (FirstDeepWellBoxWithoutNumber). An empty
// description is no refusal: blankDescription says the box is to read " " (one blank), which
// happens when the name and designer passed, whatever comes after.
[[nodiscard]] SaveCheck CheckDeepWellForm(const DeepWellFormData& form);

struct [[nodiscard]] DeepWellSaveOutcome {
  // Refused: an empty required box or a box without a number; Failed: a list without a valid
  // entry (the save-as dialog then shows itself again), or the write failed or was refused (a
  // record the open would refuse); Written: then opened again. Nothing is changed or written
  // unless Written.
  SaveStatus status = SaveStatus::Refused;
  // txtDescription is to read " ", before anything else is shown.
  bool blankDescription = false;
  std::optional<InputFailure> failure;  // Refused
  std::optional<Notice> notice;         // Failed: " Can't save the project !"
  std::string reason;                   // Failed: why, for the log
  // Written: the open of the file just written; its fill ends with AnalysisState 1.
  DeepWellOpenOutcome reload;
};

// Saves the snapshot into the file named by ProjectFileName: the checks, the copy into the
// working variables and the record image, the write at the record the file's length points at,
// then the open of the file just written. Every box is converted before anything is changed.
DeepWellSaveOutcome SaveDeepWellProject(ProjectState& state, DeepWellRecord& image,
                                        const DeepWellFormData& form);

}  // namespace qkiro
