/*
 * Checks the pipeline forms before an analysis and, when they pass, writes the project record so
 * that the file matches the input. RunChecks takes the save's own check, the general data, the
 * economic data if active and the profile in that order, stops at the first refusal and leaves the
 * group it was in as the stage. CheckAnalysisInput only reports the result, while
 * ValidateAnalysisInput also sets AnalysisState, stores the forms on copies and takes these over
 * once the write has succeeded. The order matters, because the later checks read boxes that
 * CheckBeforeSave has already accepted.
 */
#include "core/model/input_check.h"

#include <cstddef>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/model/general_form.h"
#include "core/model/message_titles.h"
#include "core/model/profile_grid.h"
#include "core/model/project_record_check.h"
#include "core/model/record_file.h"
#include "core/text/box_number.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

constexpr ProjectWindow kGeneral = ProjectWindow::General;
constexpr ProjectWindow kEconomic = ProjectWindow::Economic;
constexpr ProjectWindow kProfile = ProjectWindow::Profile;

std::int16_t Stage(CheckStage stage) { return static_cast<std::int16_t>(stage); }

std::string PointError(int point) {
  return "There is an error in the profile data at point " + text::IntegerText(point) + ".";
}

// The first refusal of the checks, or nothing.
using Refusal = std::optional<InputFailure>;

Refusal Refuse(ProjectWindow window, std::string field, std::string message) {
  return InputFailure{window, std::move(field), std::move(message), std::string(InputErrorTitle)};
}

// The save's check (CheckBeforeSave) has passed: every box below holds a number, and the name
// and designer are filled. What is left are the values an analysis cannot take.
float Number(const std::string& box) { return ReadSingle(box).value_or(0.0f); }

Refusal CheckGeneral(const GeneralFormData& g) {
  auto refuse = [](const char* field, std::string message) {
    return Refuse(kGeneral, field, std::move(message));
  };
  if (Number(g.txtFlowrate) <= 0) {
    return refuse("txtFlowrate", "The operating flow rate must be greater than zero !");
  }
  if (Number(g.txtFillrate) <= 0) {
    return refuse("txtFillrate", "The filling velocity must be greater than zero !");
  }
  // Kept as a double, unlike the other boxes of this group, because it is compared with decimal
  // limits. A typed 0.06214 passes the miles limit of 0.06214; as a float it would be about
  // 0.062139999 and could fall below it.
  const double spacing = text::ParseNumber(g.txtReleaseDistance).value_or(0.0);
  // Zero is tested first so that it gets its own message; a negative spacing in a unit with a
  // limit is refused by the minimum below.
  if (spacing == 0) {
    return refuse("txtReleaseDistance",
                  "The centre to centre distance between valves releasing air under operating "
                  "pressures must be greater than zero !");
  }
  if (const auto limit = ReleaseDistanceMinimum(g.comReleaseDistanceUnit)) {
    if (spacing < limit->minimum) return refuse("txtReleaseDistance", limit->message);
  }
  if (Number(g.txtKValue) <= 0) {
    return refuse("txtKValue",
                  "The absolute roughness value of the pipeline must be greater than zero !");
  }
  return std::nullopt;
}

Refusal CheckEconomic(const EconomicFormData& e, std::int16_t systemType) {
  auto refuse = [](std::string field, std::string message) {
    return Refuse(kEconomic, std::move(field), std::move(message));
  };
  if (Number(e.txtDiscountRate) == 0) {
    return refuse("txtDiscountRate", "The discount rate must be greater than zero!");
  }
  if (Number(e.txtEscalation) == 0) {
    return refuse("txtEscalation", "The escalation rate must be greater than zero !");
  }
  // A pumping system needs pumping hours and energy cost and returns before the water cost is
  // looked at; any other system needs the water cost alone.
  if (Is(systemType, SystemKind::Pumping)) {
    if (Number(e.txtPumphours) == 0) {
      return refuse("txtPumphours", "The pumping hours per day must be greater than zero !");
    }
    if (Number(e.txtEnergyCost) == 0) {
      return refuse("txtEnergyCost", "The average energy cost per kWh must be greater than zero !");
    }
    return std::nullopt;
  }
  if (Number(e.txtWaterCost) == 0) {
    return refuse("txtWaterCost", "The average profit on water sales must be greater than zero !");
  }
  return std::nullopt;
}

Refusal CheckProfile(const ProfileReading& p, std::int16_t systemType) {
  // The point the message names and the column of its refused value, made current when the
  // grid is shown (0: none).
  auto refuse = [](int point, int column, std::string message) {
    Refusal refusal = Refuse(kProfile, "msgProfile", std::move(message));
    refusal->point = point;
    refusal->column = column;
    return refusal;
  };
  const int n = p.PointCount;
  // This has to come first: the checks below read points 1 and n and compare neighbours, which
  // takes at least two points.
  if (n < 2) {
    return refuse(
        0, 0, "There is an error in the profile data.  The profile must have at least 2 points.");
  }
  // These accessors use the point number unshifted as the index, so element 0 is not read here and
  // i has to stay within 1 to n.
  const auto L = [&](int i) { return p.AccumulatedLength[static_cast<std::size_t>(i)]; };
  const auto Z = [&](int i) { return p.InvertLevel[static_cast<std::size_t>(i)]; };
  const auto D = [&](int i) { return p.PipeDiameter[static_cast<std::size_t>(i)]; };
  const auto K = [&](int i) { return KindOf(p.ControlPointKind[static_cast<std::size_t>(i)]); };
  // The meaning of this value depends on the point's kind: a valve diameter for drainage, a water
  // level for a reservoir, a percentage of the operating flow for supply or demand. Each test on
  // it therefore looks at the kind first.
  const auto V = [&](int i) { return p.ControlPointValue[static_cast<std::size_t>(i)]; };
  const std::string N = text::IntegerText(n);

  for (int i = 1; i < n; ++i) {
    const std::string at = text::IntegerText(i);
    const std::string next = text::IntegerText(i + 1);
    if (L(i) > L(i + 1)) {
      return refuse(i, 2,
                    PointError(i) + " The accumulated length of point " + at +
                        ", is larger than the next point, point " + next);
    }
    // Equal lengths alone are allowed, as a vertical piece of pipe has them: length 100 at levels
    // 5 and 8 passes, length 100 twice at level 5 is refused.
    if (L(i) == L(i + 1) && Z(i) == Z(i + 1)) {
      return refuse(i, 2,
                    "There is an error in the profile data at points " + at + " and " + next +
                        ". The two points have exactly the same accumulated length and pipe invert "
                        "levels.");
    }
  }
  for (int i = 1; i <= n; ++i) {
    // Written as a negation so that a diameter that is not a number is refused as well, since
    // every comparison with NaN is false.
    if (!(D(i) > 0)) return refuse(i, 4, PointError(i) + " The diameter must be larger than 0");
  }
  if (Is(systemType, SystemKind::Pumping)) {
    // Starts at point 2 because a pumping system may have its pump station at point 1; the gravity
    // branch below includes point 1.
    for (int i = 2; i <= n; ++i) {
      if (K(i) == ControlKind::Pumpstation) {
        return refuse(i, 5,
                      PointError(i) +
                          "  There cannot be a pump in the middle of the pipeline.  Only the first "
                          "point can be a pumpstation.");
      }
    }
  } else {
    for (int i = 1; i <= n; ++i) {
      if (K(i) == ControlKind::Pumpstation) {
        return refuse(
            i, 5,
            PointError(i) + "  This is a gravity system and thus a pump station is not allowed.");
      }
    }
  }
  const ControlKind first = K(1);
  // A pump station can get this far only in a pumping system, as the gravity branch above has
  // already refused it at every point.
  if (first != ControlKind::Isolating && first != ControlKind::IsolatingDrainage &&
      first != ControlKind::Reservoir && first != ControlKind::Pumpstation) {
    return refuse(
        1, 5,
        "There is an error in the profile data.  The first point should be an isolating valve, "
        "a pumpstation or a reservoir.");
  }
  const ControlKind last = K(n);
  if (last != ControlKind::Isolating && last != ControlKind::IsolatingDrainage &&
      last != ControlKind::Reservoir) {
    return refuse(
        n, 5,
        "There is an error in the profile data.  The last point should be an isolating valve or "
        "a reservoir.");
  }
  for (int i = 1; i <= n; ++i) {
    if (K(i) != ControlKind::Drainage && K(i) != ControlKind::IsolatingDrainage) continue;
    const std::string start =
        "There is an error in the profile data.  The drainage valve diameter at point " +
        text::IntegerText(i);
    // The pipe diameter is known to be above zero by now, so a drainage valve of 0 passes this
    // comparison and is caught by the next one.
    if (V(i) > D(i)) return refuse(i, 6, start + " is larger than the pipeline diameter.");
    if (V(i) == 0) {
      return refuse(i, 6, start + " is zero (the diameter should be greater than zero).");
    }
  }
  if (first == ControlKind::Reservoir && V(1) < Z(1)) {
    return refuse(
        1, 6,
        "There is an error in the profile data.  The reservoir water level at point 1 is lower "
        "than the ground elevation at point 1.");
  }
  if (last == ControlKind::Reservoir && V(n) < Z(n)) {
    return refuse(n, 6,
                  "There is an error in the profile data.  The reservoir water level at point " +
                      N + " is lower than the ground elevation at point " + N);
  }
  // In a gravity system the fall between the two reservoirs has to drive the flow, so equal levels
  // are refused too: 50 at both ends fails, 50 down to 49 passes.
  if (!Is(systemType, SystemKind::Pumping) && first == ControlKind::Reservoir &&
      last == ControlKind::Reservoir && !(V(n) < V(1))) {
    return refuse(
        n, 6,
        "There is an error in the profile data.  The reservoir water level at the beginning of "
        "the pipeline should have a higher water level than the reservoir at point " +
            N + ".");
  }
  // An empty supply/demand cell holds a marker, which must never count as a flow.
  for (int i = 1; i <= n; ++i) {
    if (K(i) == ControlKind::SupplyDemand && V(i) == EmptyControlValue) {
      return refuse(i, 6,
                    PointError(i) +
                        "  The supply or demand of the off-take is empty: enter it as a percentage "
                        "of the operating flow rate.");
    }
  }
  float total = 0;
  for (int i = 1; i <= n; ++i) {
    if (K(i) != ControlKind::SupplyDemand) continue;
    total = static_cast<float>(static_cast<double>(total) + static_cast<double>(V(i)));
    // Demands are negative and the running total is tested at each point, so a supply helps only
    // the off-takes after it. Values -80, -40, +50 are refused at the second one, where the total
    // is -120, although they add up to -70.
    if (total < 0 && -total >= 100) {
      return refuse(
          i, 6,
          "There is an error in the profile data. The total demand at offtakes is greater than "
          "the flow rate plus any supply flows.");
    }
  }
  for (int i = 1; i <= n; ++i) {
    // Catches a single off-take that an earlier supply hid in the running total: +50 followed by
    // -120 gives -70 and passes the loop above, but is refused here. Exactly -100 is refused as
    // well.
    if (K(i) == ControlKind::SupplyDemand && V(i) < 0 && -V(i) >= 100) {
      return refuse(
          i, 6,
          PointError(i) + "  The offtake is larger than the operating flow rate in the pipeline.");
    }
  }
  return std::nullopt;
}

// Whether the record position of the file is at least 1: the file holds more than half a
// record. Without a whole record the write would land somewhere the project never was.
bool FileTakesRecord(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  // A missing file or one whose size cannot be read sets error instead of throwing, and so counts
  // as a file that takes no record.
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  return !error && length > ProjectRecordLength / 2;
}

}  // namespace

// The minimum is given in the box's own unit, so the caller compares without converting: 100 for
// metres and 0.1 for kilometres are the same distance. An index outside 0 to 4 has no limit, and
// the caller then skips the test.
std::optional<ReleaseDistanceLimit> ReleaseDistanceMinimum(int unit) {
  const std::string start =
      "The centre to centre distance between valves releasing air under operating pressures is "
      "set to a value less than ";
  const std::string end = " which would result in a large number of unnecessary air valves !";
  switch (unit) {
    case 0:
      return ReleaseDistanceLimit{100, start + "100 m" + end};
    case 1:
      return ReleaseDistanceLimit{0.1, start + "0.1 km" + end};
    case 2:
      return ReleaseDistanceLimit{300, start + "300 ft" + end};
    case 3:
      return ReleaseDistanceLimit{100, start + "100 yards (300 ft)" + end};
    case 4:
      return ReleaseDistanceLimit{0.06214, start + "0.0621 miles (300 ft)" + end};
    default:
      return std::nullopt;
  }
}

namespace {

// The checks in their order. `stage` follows the group being checked as AnalysisState does;
// true when every input passed.
bool RunChecks(const PipelineForms& forms, const ProjectState& state, InputCheckOutcome& outcome,
               CheckStage& stage, ProfileReading& profile) {
  // The stage is set before its group runs, so an early return leaves it on the group that
  // refused.
  stage = CheckStage::GeneralFailed;
  // The run's save gave the project no file: nothing may be written into another one.
  if (state.GeneralFileLabel == NewProjectFileLabel) return false;

  // First the save's own check, so that no road stores what a save refuses.
  const SaveCheck saveCheck = CheckBeforeSave(forms, state.SystemType);
  outcome.blankDescription = saveCheck.blankDescription;
  // The assignment is intended: it stores the refusal and tests whether there is one. A refusal
  // from the general window keeps the stage set above; the other two windows move it to their own.
  if ((outcome.failure = saveCheck.failure)) {
    if (outcome.failure->window == kEconomic) stage = CheckStage::EconomicFailed;
    if (outcome.failure->window == kProfile) stage = CheckStage::ProfileFailed;
    return false;
  }

  if ((outcome.failure = CheckGeneral(forms.general))) return false;

  stage = CheckStage::EconomicFailed;
  // While the economic data is not active its values are not tested here, although the save's
  // check above has already been given the whole form.
  if (state.EconomicDataActive == 1) {
    if ((outcome.failure = CheckEconomic(forms.economic, state.SystemType))) return false;
  }

  stage = CheckStage::ProfileFailed;
  profile = ReadProfileRows(forms.profile.rows);
  // The assigned optional is empty when the profile passed, so the negation gives true. The stage
  // still reads ProfileFailed then, and the caller must not take it for a failure.
  return !(outcome.failure = CheckProfile(profile, state.SystemType));
}

}  // namespace

// Takes the state as const and drops the stage, so the checks can be run without changing
// AnalysisState or the file.
InputCheckOutcome CheckAnalysisInput(const PipelineForms& forms, const ProjectState& state) {
  InputCheckOutcome outcome;
  CheckStage stage = CheckStage::Idle;
  ProfileReading profile;
  outcome.passed = RunChecks(forms, state, outcome, stage, profile);
  return outcome;
}

InputCheckOutcome ValidateAnalysisInput(const PipelineForms& forms, ProjectState& state,
                                        ProjectRecord& image) {
  InputCheckOutcome outcome;
  CheckStage stage = CheckStage::Idle;
  ProfileReading profile;
  const bool passed = RunChecks(forms, state, outcome, stage, profile);
  // After a pass this is only provisional, as the stage was last set before the profile check;
  // either cannotStore or the end of this function replaces it.
  state.AnalysisState = Stage(stage);
  if (!passed) return outcome;

  auto cannotStore = [&](std::string_view reason) {
    // A storing failure counts as a general one, whichever group was checked last, and carries a
    // notice instead of a refused field.
    state.AnalysisState = Stage(CheckStage::GeneralFailed);
    outcome.notice = CantSaveProjectNotice(reason);
    return outcome;
  };
  // Tested before anything is encoded, so a project without a usable file stops here with no write
  // tried.
  if (!FileTakesRecord(state.ProjectFileName)) return cannotStore({});

  // Stored on copies, so that a failed write leaves the state and the record image as they were.
  ProjectState stored = state;
  ProjectRecord record = image;
  // The whole record a save writes, so that the file holds what the run computes with.
  if (!StoreForms(forms, stored, record)) return cannotStore("A box holds no number.");
  const auto bytes = EncodeProjectRecord(record);
  const RecordWriteResult written =
      WriteRecord(state.ProjectFileName, ProjectRecordLength, bytes, ProjectRecordBytesRefusal);
  if (written.status != RecordStatus::Ok) return cannotStore(written.message);

  // The copies are taken over before the two flags are set; the other way round, the copy's older
  // AnalysisState and ProfileViewReady would overwrite them.
  state = std::move(stored);
  image = std::move(record);
  state.AnalysisState = Stage(CheckStage::Checked);
  state.ProfileViewReady = 1;
  outcome.passed = true;
  return outcome;
}

}  // namespace qkiro
