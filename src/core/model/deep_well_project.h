#pragma once
// New, open and save of a deep-well project: the deep-well window's snapshot, the working
// variables, the record image and the "qdw" file. The program shows what these return.

#include <optional>
#include <string>
#include <vector>

#include "core/model/deep_well_form.h"
#include "core/model/deep_well_record.h"
#include "core/model/input_failure.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"
#include "core/model/session.h"
#include "core/text/short_date.h"

namespace qkiro {

// The record of a new deep-well project: blank texts, today's date, zero numbers and the units of
// the unit preference (USUnits other than 0 is US).
[[nodiscard]] DeepWellRecord DeepWellDefaults(std::int16_t usUnits, const text::Date& today);

// Why a record read from a file cannot be a deep-well project (a list index outside its list, a
// number that is not finite); empty when it can.
[[nodiscard]] std::optional<std::string> ValidateDeepWellRecord(const DeepWellRecord& record);

// Copies every field of the record into its working variable. Texts come from the file's
// single-byte code page; a zero byte (a short file) reads as a blank.
void CopyDeepWellRecordToState(const DeepWellRecord& record, ProjectState& state);

// The record that holds the deep-well working variables, texts padded or cut to their widths.
[[nodiscard]] DeepWellRecord DeepWellRecordFromState(const ProjectState& state);

// The window fill that shows the deep-well working variables; fileLabel goes to lblFileName.
[[nodiscard]] DeepWellFormFill DeepWellFillFromState(const ProjectState& state,
                                                     const std::string& fileLabel);

// A new, unsaved deep-well project with the defaults of the unit preference: the record image
// and the working variables are set, and the fill shows them under the label "Quellair (New
// project file)". The caller has set SystemType to 2; the preferences and ProjectFileName stay.
[[nodiscard]] DeepWellFormFill NewDeepWellProject(ProjectState& state, RecordImages& images,
                                                  const text::Date& today = text::Today());

struct [[nodiscard]] DeepWellOpenOutcome {
  bool opened = false;
  // Opened: what the window shows; its flags make the project open and saved.
  DeepWellFormFill fill;
  // Not opened: " Can't open the deep well project !". The program shows it, hides
  // lblProgessBar and frmDeepWell; the progress bar stays shown at its last value.
  std::optional<Notice> failure;
  std::string reason;  // why it was not opened, for the log
  // Values of the main window's progress bar, in order; the bar is shown with the first.
  std::vector<int> progress;
};

// Opens the file named by ProjectFileName at the record its length points at. The record is
// checked before anything is taken from it: a missing file, a read error or a record its fields
// cannot hold leaves the state and the record image as they were. The preferences are never
// touched; the units come from the file alone.
DeepWellOpenOutcome OpenDeepWellProject(ProjectState& state, RecordImages& images);

// The save's refusals, in order, on the snapshot: the first empty required box. An empty
// description is no refusal: blankDescription says the box is to read " " (one blank), which
// happens when the name and designer passed, whatever comes after.
struct DeepWellSaveCheck {
  std::optional<InputFailure> refusal;
  bool blankDescription = false;
};
[[nodiscard]] DeepWellSaveCheck CheckDeepWellForm(const DeepWellFormData& form);

enum class DeepWellSaveStatus {
  Refused,  // a required box is empty: its message, window and box; nothing written
  Failed,   // a box that is not a number, a list without a valid entry, or the write failed
  Saved,    // written, then opened again
};

struct [[nodiscard]] DeepWellSaveOutcome {
  DeepWellSaveStatus status = DeepWellSaveStatus::Refused;
  // txtDescription is to be set to " " (before the refusal or failure is shown).
  bool blankDescription = false;
  std::optional<InputFailure> refusal;  // Refused
  // Failed: " Can't save the project !" for the Save command; the save-as dialog instead shows
  // itself again. The state, the record image and the file are as before the save.
  std::optional<Notice> failure;
  std::string reason;  // why it failed, for the log
  // Saved: the open of the file just written, then the flags to set after it.
  DeepWellOpenOutcome reload;
  DeepWellFlagWrites flagsAfterReload;
};

// Saves the snapshot into the file named by ProjectFileName: the checks, the copy into the
// working variables and the record image, the write at the record the file's length points at,
// then the open of the file just written. Every box is converted before anything is changed.
DeepWellSaveOutcome SaveDeepWellProject(ProjectState& state, RecordImages& images,
                                        const DeepWellFormData& form);

}  // namespace qkiro
