#pragma once
// Saving, opening and starting a pipeline project. The windows read their controls into the
// snapshots below, call these, show the messages they return and apply the fills in order;
// everything else happens here, on the state and the record image.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/economic_form.h"
#include "core/model/form_fill.h"
#include "core/model/general_form.h"
#include "core/model/input_failure.h"
#include "core/model/notice.h"
#include "core/model/profile_form.h"
#include "core/model/project_record.h"
#include "core/model/project_state.h"
#include "core/text/short_date.h"

namespace qkiro {

// The three data windows of a pipeline project.
struct PipelineForms {
  GeneralFormData general;
  ProfileFormData profile;
  EconomicFormData economic;
};

// The caption the main window shows for a project: "  QUELLAIR KIRO PROGRAM (name)".
[[nodiscard]] std::string ProjectCaption(std::string_view projectName);

// " Can't save the project !": a save (or its re-open) that could not complete; the reason the
// system gave, when there is one, on a second line.
[[nodiscard]] Notice CantSaveProjectNotice(std::string_view reason = {});

// The temperature box's refusal.
inline constexpr std::string_view FluidTemperatureMessage =
    "Enter the average temperature of the fluid !";

struct SaveCheck {
  std::optional<InputFailure> failure;  // the first empty box
  bool blankDescription = false;        // the description box is to read " "
};

// The one check of the windows before anything of them is stored, by every road that stores
// them (a save, the analysis, View profile). The boxes a save needs filled, in order, a number
// box refused as well when its whole text is no number; the economic boxes of the system type
// are needed whether or not economic data are switched on. Then the profile grid, point by
// point: a number cell may be empty, but not hold another text, and a point that holds any
// data needs its length, level and diameter. A refused cell names its point and column.
[[nodiscard]] SaveCheck CheckBeforeSave(const PipelineForms& forms, std::int16_t systemType);

// The profile grid's part of that check, also run before the grid's rows are read into the
// working variables and shown again (a row added or inserted): a number cell may be empty,
// but not hold another text, and a point that holds data needs its length, level and diameter.
[[nodiscard]] std::optional<InputFailure> CheckProfileCells(
    const std::vector<ProfileGridRow>& rows);

// Copies the windows into the working variables in order. At the first box whose text is not
// a number (the checks before a save refuse those) it stops and returns false: what was copied
// before stays.
[[nodiscard]] bool CopyFormsToState(const PipelineForms& forms, ProjectState& state);

// What a save writes: CopyFormsToState, then the working variables and the profile grid into
// the record image. False where CopyFormsToState fails.
[[nodiscard]] bool StoreForms(const PipelineForms& forms, ProjectState& state,
                              ProjectRecord& image);

enum class SaveStatus {
  Refused,  // an empty box, or a number box without a number: nothing copied or written
  Failed,   // the file could not be written
  Written,
  Declined,  // the user kept the results' valve edits: nothing copied or written
};

struct [[nodiscard]] SaveOutcome {
  SaveStatus status = SaveStatus::Refused;
  // The program sets the description box to " " before it shows anything, on every road.
  bool blankDescription = false;
  std::optional<InputFailure> failure;  // Refused
  std::optional<Notice> notice;         // Failed
  // Written outside an analysis run: the program opens the file again (OpenProject) and shows
  // CantSaveProjectNotice() with the open's reason should that fail.
  bool reopenDue = false;
};

// Checks, copies the windows into the working variables and the record image, reads the
// profile grid, and writes the record to ProjectFileName. AnalysisState becomes 1 once the
// file is written and keeps its value otherwise.
SaveOutcome SaveProject(const PipelineForms& forms, ProjectState& state, ProjectRecord& image);

// " Can't open project !", and why on a second line: the one message of a refused file.
[[nodiscard]] Notice CantOpenProjectNotice(std::string_view reason);

struct [[nodiscard]] OpenOutcome {
  bool opened = false;
  std::optional<Notice> notice;  // not opened: CantOpenProjectNotice with the reason
  std::string reason;            // not opened: why, in one sentence
  // Opened from a file that is not one whole record (RecordLengthNotice): shown before the
  // fill, so the user reads it before the windows show.
  std::optional<Notice> warning;
  // Opened: every window write in order, ending with the flags. Otherwise the steps that put
  // the progress bar away; the open dialog then comes back.
  FormFill fill;
};

// Reads the record of ProjectFileName and checks that its fields hold values they can take;
// a file refused here changes nothing. Otherwise it becomes the record image, the working
// variables (the preferences included) and the profile, and the fill shows it. A date text
// that is no date shows as it is, and a change of it begins from today.
OpenOutcome OpenProject(ProjectState& state, ProjectRecord& image, const text::Date& today);

// The same for a record already read from ProjectFileName.
OpenOutcome OpenProjectRecord(const ProjectRecord& record, ProjectState& state,
                              ProjectRecord& image, const text::Date& today);

// A new pumping or gravitation project (by SystemType) with the defaults of the unit
// preference, dated today; the record image keeps its preference fields and the working
// preferences stay.
[[nodiscard]] FormFill NewPipelineProject(ProjectState& state, ProjectRecord& image,
                                          const text::Date& today);

}  // namespace qkiro
