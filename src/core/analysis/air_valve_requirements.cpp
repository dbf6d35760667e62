/*
 * Fills the analysis table row by row and turns the air flows at each point into a catalogue
 * valve. AnalyseAirValveRequirements drives the steps, and they share their state through the
 * table: each step reads the columns that earlier ones wrote, so their order matters. Rows count
 * from 1, and each point has side 1 upstream and side 2 downstream. Notices of the steps gather in
 * one result, and the first failure ends the run.
 */
#include "core/analysis/air_valve_requirements.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis/burst_drain_flows.h"
#include "core/engine/single.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::RoundToSingle;
using engine_detail::StoreSingle;

// Rows the reset clears: the profile's capacity.
constexpr int kClearedRows = MaxProfilePoints;

// Pressure head above which the unstandardised catalogue's entries 7 and 8 are not offered.
constexpr float kHighPressureHead = 250;

constexpr const char* kNoValve = "No air valve required";
constexpr const char* kSpecialAnalysis = "Requires special analysis";

EngineResult Failed(std::string text) { return EngineResult{{}, EngineFailure{std::move(text)}}; }

// A failure replaces the one in `into` only when `from` has one, so appending a success never
// hides an earlier failure.
void Append(EngineResult& into, EngineResult&& from) {
  for (Notice& notice : from.notices) into.notices.push_back(std::move(notice));
  if (from.failure) into.failure = std::move(from.failure);
}

void ResetColumns(AnalysisTable& t) {
  // Empty texts are stored as blanks of the full column width, the same width that SetSide writes.
  const std::string noDescription(ValveDescriptionWidth, ' ');
  const std::string noSize(ValveSizeTextWidth, ' ');
  // Clears the full capacity rather than the current point count, so a shorter profile leaves no
  // rows of a longer one behind.
  for (int i = 1; i <= kClearedRows; ++i) {
    t.BurstSegmentFlow[i] = 0;
    // Marks of an earlier run must not outlive a run without the burst analysis.
    t.GradientChangeMark[i] = {0, 0, 0};
    for (int s = 1; s <= 2; ++s) {
      t.BurstAirFlow[i][s] = 0;
      t.DrainScratchFlow[i][s] = 0;
      t.DrainAirFlow[i][s] = 0;
      t.RequiredAirFlow[i][s] = 0;
      t.ValveDescription[i][s] = noDescription;
      t.ValveSizeText[i][s] = noSize;
      t.ValvePresent[i][s] = 0;
      t.AnalysisValveCode[i][s] = 0;
    }
  }
}

// The first entry from 1 to 50 that admits the flow, 0 when none does.
int FirstAdmitting(const ValveCatalogue& catalogue, float flow, bool passOverSevenAndEight) {
  for (int k = 1; k <= ValveCatalogueSize; ++k) {
    if (passOverSevenAndEight && (k == 7 || k == 8)) continue;
    // A capacity equal to the flow is enough. When 7 and 8 are passed over, a flow that entry 7
    // would be the first to admit goes on to entry 9, and ends as 0 if none from there to 50
    // admits it.
    if (catalogue.ValveEntryCapacity[k] >= flow) return k;
  }
  return 0;
}

void SetSide(AnalysisTable& t, int i, int s, std::string_view description, std::string_view size,
             std::int16_t present, std::int16_t code) {
  // The four columns are written together, so that text, size, presence and code of a side always
  // describe the same valve.
  t.ValveDescription[i][s] = text::FixedWidth(description, ValveDescriptionWidth);
  t.ValveSizeText[i][s] = text::FixedWidth(size, ValveSizeTextWidth);
  t.ValvePresent[i][s] = present;
  t.AnalysisValveCode[i][s] = code;
}

// Entry k of the catalogue at side s of row i, or the special analysis when k is 0.
void SetValve(const ProjectState& state, const ValveCatalogue& catalogue, int k, AnalysisTable& t,
              int i, int s) {
  if (k == 0) {
    SetSide(t, i, s, kSpecialAnalysis, "-", 1,
            static_cast<std::int16_t>(ValveCode::SpecialAnalysis));
    return;
  }
  // The catalogue name is trimmed here and fitted to the column width again in SetSide.
  SetSide(t, i, s, text::TrimView(catalogue.ValveEntryName[k]),
          NominalSizeText(catalogue.ValveEntrySize[k], state.USUnits == 1), 1,
          catalogue.ValveEntryFamily[k]);
}

// The required air flow of every side, with the point's line of the burst and drain report.
void RequiredAirFlows(const ProjectState& state, AnalysisTable& t, CommentList& comments) {
  const int n = t.AnalysisPointCount;
  AddBurstDrainHeading(comments);
  for (int i = 1; i <= n; ++i) {
    auto& required = t.RequiredAirFlow[i];
    const auto& burst = t.BurstAirFlow[i];
    const auto& drain = t.DrainAirFlow[i];
    for (int s = 1; s <= 2; ++s) required[s] = std::max(burst[s], drain[s]);
    // The first point has no pipe upstream, so side 1 needs no air.
    if (i == 1) {
      required[1] = 0;
      t.AnalysisValveCode[1][1] = 0;
    }
    if (i > 1 && i < n) {
      // The single valve takes the larger flow, not the sum. With burst flows 0.3 and 0.5 and
      // drain flows 0.4 and 0.2 the sides need 0.4 and 0.5; without a closing valve side 1 gets
      // 0.5 and side 2 gets 0.
      if (!IsOneOf(
              state.ControlPointKind[i],
              {ControlKind::Isolating, ControlKind::IsolatingDrainage, ControlKind::NonReturn})) {
        // Without a closing valve the point needs one air valve for both sides.
        required[1] = std::max(required[1], required[2]);
        required[2] = 0;
        t.AnalysisValveCode[i][2] = 0;
      }
    }
    // The last point has no pipe downstream, so only side 1 counts. In a profile of one point both
    // end rules apply, and this later one decides side 1.
    if (i == n) {
      required[1] = std::max(burst[1], drain[1]);
      required[2] = 0;
      t.AnalysisValveCode[n][2] = 0;
    }
    // Built after the adjustments above, so the line is made from the final flows of the point.
    comments.push_back(BurstDrainPointLine(state, t, i));
  }
  AddBurstDrainClosing(comments);
}

void ChooseValves(const ProjectState& state, const ValveCatalogue& catalogue,
                  const std::vector<float>& pressureHead, AnalysisTable& t) {
  const int n = t.AnalysisPointCount;
  const bool standardised = EffectiveStandardisedSize(state) != 0;
  for (int s = 1; s <= 2; ++s) {
    for (int i = 1; i <= n; ++i) {
      const float flow = t.RequiredAirFlow[i][s];
      if (flow <= 0) {
        SetSide(t, i, s, kNoValve, "-", 0, static_cast<std::int16_t>(ValveCode::NoValve));
        continue;
      }
      // The limit itself does not count as high: at a head of exactly 250 entries 7 and 8 are
      // still offered, at 250.5 they are not. A standardised size switches the rule off.
      const bool passOver =
          pressureHead[static_cast<std::size_t>(i)] > kHighPressureHead && !standardised;
      SetValve(state, catalogue, FirstAdmitting(catalogue, flow, passOver), t, i, s);
    }
  }
}

// A pump station at the start needs a valve on its downstream side for at least the
// operating flow, chosen without the high-pressure rule.
void PumpStationValve(const ProjectState& state, const SIValues& si,
                      const ValveCatalogue& catalogue, AnalysisTable& t) {
  if (!Is(state.ControlPointKind[1], ControlKind::Pumpstation)) return;
  // A reference into the table, so the raised flow is stored as well as used for the choice. With
  // 0.2 required and an operating flow of 0.35, the valve is chosen for 0.35.
  float& required = t.RequiredAirFlow[1][2];
  if (required < si.OperatingFlowSI[1]) required = si.OperatingFlowSI[1];
  SetValve(state, catalogue, FirstAdmitting(catalogue, required, false), t, 1, 2);
}

}  // namespace

EngineResult CalculateSegmentSlopes(const SIValues& si, AnalysisTable& table) {
  const int n = table.AnalysisPointCount;
  if (n < 0 || n > MaxAnalysisPoints) {
    return Failed("The slopes cannot be computed: the analysis table holds too many rows.");
  }
  // One slot more than there are points, so that the vectors share the table's indices from 1;
  // slot 0 stays unused. All results are kept in these copies until every segment has passed.
  const auto size = static_cast<std::size_t>(n + 1);
  std::vector<float> x(size), slope(size), length(size), friction(size);
  for (int i = 1; i <= n; ++i) x[static_cast<std::size_t>(i)] = table.AnalysisChainage[i][1];

  for (int i = 1; i <= n - 1; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double z0 = table.AnalysisLevel[i][1];
    const double z1 = table.AnalysisLevel[i + 1][1];
    if (x[k + 1] != x[k]) {
      // The chainage is widened to double before the subtraction, so the difference is not rounded
      // to single first.
      if (!StoreSingle(slope[k], (z1 - z0) / (static_cast<double>(x[k + 1]) - x[k]))) {
        return Failed("The slope of segment " + text::Format(i, "0") + " is out of range.");
      }
    } else {
      // A vertical segment: the point moves the least step downstream and the slope stands
      // for straight up or down.
      x[k + 1] = RoundToSingle(static_cast<double>(x[k]) + 0.0001);
      slope[k] = z0 >= z1 ? -10.0f : 10.0f;
    }
    // The replaced slope is itself above zero, so a whole run of level segments stays rising:
    // 0.02, 0, 0 becomes 0.02, 1E-8, 1E-8. Slope 0 after a fall, or in the first segment, remains
    // 0.
    if (slope[k] == 0 && i > 1 && slope[k - 1] > 0) slope[k] = 1E-8f;
    // Taken again after the possible move, so that length and slope rest on the same chainages. A
    // dx of 4 and a rise of 3 give a length of 5.
    const double dx = static_cast<double>(x[k + 1]) - x[k];
    if (!StoreSingle(length[k], std::sqrt(dx * dx + (z1 - z0) * (z1 - z0)))) {
      return Failed("The length of segment " + text::Format(i, "0") + " is out of range.");
    }

    // The friction factor for fully rough flow, which depends on diameter and roughness but not on
    // velocity. A diameter of 0.5 and a roughness of 0.0001 give a ratio of 18500, a logarithm of
    // about 4.267 and a factor of about 0.0137.
    const double ratio = 3.7 * si.PipeDiameterSI[i] / si.RoughnessSI;
    const double logarithm = std::log(ratio) / std::log(10.0);
    // The logarithm is tested before it divides: it is 0 when the ratio is 1, and not finite when
    // the diameter or the roughness is zero.
    if (!std::isfinite(logarithm) || logarithm == 0 ||
        !StoreSingle(friction[k], (1 / (2 * logarithm)) * (1 / (2 * logarithm)))) {
      return Failed("The friction factor of segment " + text::Format(i, "0") +
                    " cannot be calculated from its pipe diameter and the pipe roughness.");
    }
  }

  // The table is first written here, when no refusal can follow. The last point has a chainage but
  // no segment of its own.
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    table.AnalysisChainage[i][1] = x[k];
    if (i <= n - 1) {
      table.SegmentSlope[i] = slope[k];
      table.SegmentLength[i] = length[k];
      table.FrictionFactor[i] = friction[k];
    }
  }
  return {};
}

void ListSegmentSlopes(const ProjectState& state, const AnalysisTable& table,
                       CommentList& comments) {
  // The lines read the profile's columns in state, so the count is held to the profile's capacity
  // even if the table has more rows.
  const int n = std::min<int>(table.AnalysisPointCount, MaxProfilePoints);
  AddSectionTitle(comments, "PIPELINE PROFILE SLOPES");
  comments.push_back(JoinFields({{"Number", 6},
                                 {"Begin distance", 15},
                                 {"End distance", 15},
                                 {"Begin elevation", 15},
                                 {"End elevation", 15},
                                 {"Slope", 10}}));
  comments.push_back(std::string(89, '-'));
  for (int i = 1; i <= n - 1; ++i) {
    comments.push_back(CommentLine()
                           .Number(i, "0", 6)
                           .Number(state.AccumulatedLength[i], "#0.000", 15)
                           .Number(state.AccumulatedLength[i + 1], "#0.000", 15)
                           .Number(state.InvertLevel[i], "#0.000", 15)
                           .Number(state.InvertLevel[i + 1], "#0.000", 15)
                           .Number(table.SegmentSlope[i], "#0.000000", 10)
                           .Take());
  }
  comments.emplace_back();
}

EngineResult AnalyseAirValveRequirements(const ProjectState& state, const SIValues& si,
                                         const ValveCatalogue& catalogue,
                                         NewPipelineAnalyses chosen, AnalysisTable& table,
                                         CommentList& comments,
                                         const CriticalVelocityAnalysis& criticalVelocity) {
  const int n = state.PointCount;
  if (n < 1 || n > MaxProfilePoints) {
    return Failed("The profile must hold from 1 to 400 points.");
  }
  // The slopes are worked out on a trial count first, so that a refusal changes nothing.
  const std::int16_t count = table.AnalysisPointCount;
  // CalculateSegmentSlopes takes its number of points from the table, so the count must be set
  // before the call and put back if it fails.
  table.AnalysisPointCount = static_cast<std::int16_t>(n);
  EngineResult result = CalculateSegmentSlopes(si, table);
  if (!result.ok()) {
    table.AnalysisPointCount = count;
    return result;
  }
  ResetColumns(table);

  std::vector<float> pressureHead(static_cast<std::size_t>(n + 1));
  for (int i = 1; i <= n; ++i) {
    // Height of the gradeline above the pipe, so HGL must be filled before this call. A gradeline
    // at 300 over a level of 40 gives 260, which is above the high-pressure limit. The heads are
    // indexed by profile point and used before the critical-velocity step can insert rows.
    pressureHead[static_cast<std::size_t>(i)] =
        RoundToSingle(static_cast<double>(table.HGL[i]) - table.AnalysisLevel[i][1]);
  }
  ListSegmentSlopes(state, table, comments);

  if (chosen.burst) {
    Append(result, CalculateBurstFlows(state, si, table));
    if (!result.ok()) return result;
  }
  if (chosen.drain) {
    Append(result, CalculateDrainFlows(state, table));
    if (!result.ok()) return result;
  }
  // One analysis is enough: the flows of the other start from the zeros set by ResetColumns, so
  // the larger value comes from the chosen one.
  if (chosen.burst || chosen.drain) {
    RequiredAirFlows(state, table, comments);
    ChooseValves(state, catalogue, pressureHead, table);
  }

  // The critical-velocity analysis: judges the falling segments and inserts release valves.
  if (criticalVelocity) {
    Append(result, criticalVelocity(state, si, catalogue, table, comments));
    if (!result.ok()) return result;
  }
  // Comes last, so its choice for side 2 of the first point stands over any earlier one. It also
  // runs when neither burst nor drain is chosen; the required flow then starts from the reset's 0
  // and is raised to the operating flow.
  PumpStationValve(state, si, catalogue, table);
  return result;
}

}  // namespace qkiro
