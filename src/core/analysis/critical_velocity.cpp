/*
 * Computes the flow velocity of each pipe segment and, where the pipe does not rise, the critical
 * velocity, then adds release valves in long gaps between valve points. AnalyseCriticalVelocity
 * checks and computes into a local vector, stores and lists the results, fixes the valve size,
 * lets ReleaseValveInsertion append rows behind the profile and has the table sorted last. Rows
 * count from 1 and segment i runs from row i to row i + 1, so n points have n - 1 segments. The
 * size cap and the insertion both read the valve columns as the earlier valve choice left them.
 */
#include "core/analysis/critical_velocity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/analysis_sort.h"
#include "core/engine/single.h"
#include "core/model/message_titles.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::RoundToSingle;
using engine_detail::StoreSingle;

constexpr double kPi = 3.14159265359;

constexpr const char* kNoValve = "No air valve required";
constexpr const char* kTooSlow = "V < Vc";
constexpr const char* kFastEnough = "V > Vc";

EngineResult Failed(std::string text) { return EngineResult{{}, EngineFailure{std::move(text)}}; }

// Any value other than 0 counts as sewage; the answer picks the family table, the fallback sizes
// and the valve code.
bool IsSewage(const ProjectState& state) { return state.FluidType != 0; }

std::string Blank(int width) { return std::string(static_cast<std::size_t>(width), ' '); }

// The velocities of one segment before they are stored.
struct SegmentVelocity {
  float flow = 0;
  // When set, angle and critical stay 0 here and are not copied into the table.
  bool rising = false;
  float angle = 0;
  float critical = 0;
};

// Every column of row k as a table that was never written holds it.
void ClearRow(AnalysisTable& t, int k) {
  t.AnalysisDescription[k] = Blank(AnalysisDescriptionWidth);
  t.AnalysisChainage[k] = {0, 0, 0};
  t.AnalysisLevel[k] = {0, 0, 0};
  t.AnalysisControlKind[k] = Stored(ControlKind::Nothing);
  t.AnalysisControlValue[k] = 0;
  t.PipeDiameterSICopy[k] = 0;
  t.EnteredPointFlow[k] = 0;
  t.HGL[k] = NoGradeline;
  t.HGLDisplay[k] = 0;
  t.StaticGradeline[k] = 0;
  t.HydraulicGradient[k] = 0;
  t.SegmentSlope[k] = 0;
  t.SegmentLength[k] = 0;
  t.FrictionFactor[k] = 0;
  t.BurstSegmentFlow[k] = 0;
  t.CriticalVelocity[k] = 0;
  t.FlowVelocity[k] = 0;
  t.SlopeAngle[k] = 0;
  t.GradientChangeMark[k] = {0, 0, 0};
  // Indices 1 and 2 are the two sides of a point; index 0 is left alone in these columns.
  for (int s = 1; s <= 2; ++s) {
    t.VelocityCheckText[k][s] = Blank(VelocityCheckTextWidth);
    t.BurstAirFlow[k][s] = 0;
    t.DrainScratchFlow[k][s] = 0;
    t.DrainAirFlow[k][s] = 0;
    t.RequiredAirFlow[k][s] = 0;
    t.ValveDescription[k][s] = Blank(ValveDescriptionWidth);
    t.ValveSizeText[k][s] = Blank(ValveSizeTextWidth);
    t.ValvePresent[k][s] = 0;
    t.AnalysisValveCode[k][s] = 0;
    t.ValveClassText[k][s] = Blank(ValveClassTextWidth);
    t.ValveModelText[k][s] = Blank(ValveModelTextWidth);
    t.StaticClassText[k][s] = Blank(ValveClassTextWidth);
  }
}

// Reads FlowVelocity and VelocityCheckText back from the table, so it must run after they are
// stored and before rows are appended: it takes rows up to AnalysisPointCount as the profile.
void ListCriticalVelocities(const SIValues& si, const AnalysisTable& t, CommentList& comments) {
  AddSectionTitle(comments, "CRITICAL VELOCITY ANALYSIS FOR HYDRAULIC REMOVAL OF AIR");
  comments.push_back(JoinFields({{"Number", 6},
                                 {"Begin distance", 14},
                                 {"End distance", 14},
                                 {"Slope", 10},
                                 {"Flow rate", 10},
                                 {"Velocity", 10},
                                 {"Critical velocity", 17}}));
  comments.push_back(std::string(96, '-'));
  auto distance = [&](int row) {
    return RoundToSingle(static_cast<double>(t.AnalysisChainage[row][1]) / si.DistanceFactor);
  };
  for (int i = 1; i <= t.AnalysisPointCount - 1; ++i) {
    comments.push_back(CommentLine()
                           .Number(i, "0", 6)
                           .Number(distance(i), "#0.000", 14)
                           .Number(distance(i + 1), "#0.000", 14)
                           .Number(t.SegmentSlope[i], "#0.0000", 10)
                           .Number(si.OperatingFlowSI[i], "#0.0000", 10)
                           .Number(t.FlowVelocity[i], "#0.000", 10)
                           .Field(t.VelocityCheckText[i][1], 17)
                           .Take());
  }
  comments.emplace_back();
}

// The release valves between consecutive valve points of rows 1..n.
class ReleaseValveInsertion {
 public:
  // Reads the low points and the order of the chainages once, from rows 1..n. They hold for the
  // whole run because Run changes no profile row and writes only beyond n_.
  ReleaseValveInsertion(const ProjectState& state, const ValveCatalogue& catalogue,
                        AnalysisTable& table, float spacing, int size)
      : t_(table),
        n_(table.AnalysisPointCount),
        spacing_(spacing),
        tenth_(RoundToSingle(0.1 * spacing)),
        lowPoint_(static_cast<std::size_t>(n_ + 1), false),
        description_(
            text::FixedWidth(text::TrimView(catalogue.ValveEntryName[1]), ValveDescriptionWidth)),
        noValve_(text::FixedWidth(kNoValve, ValveDescriptionWidth)),
        sizeText_(text::FixedWidth(text::Format(size, "0") + (state.USUnits != 0 ? "''" : " mm"),
                                   ValveSizeTextWidth)),
        noSize_(text::FixedWidth("-", ValveSizeTextWidth)),
        code_(static_cast<std::int16_t>(IsSewage(state) ? ValveCode::ReleaseSewage
                                                        : ValveCode::ReleaseWater)) {
    // A falling segment meeting a rising one; the ends of the line are never low points.
    for (int p = 2; p <= n_ - 1; ++p) {
      // Segment p - 1 ends at point p and segment p starts there. Both signs are strict, so a
      // level segment on either side makes no low point.
      lowPoint_[static_cast<std::size_t>(p)] = t_.SegmentSlope[p - 1] < 0 && t_.SegmentSlope[p] > 0;
    }
    for (int row = 1; row <= n_ - 1; ++row) {
      // Equal chainages still count as ordered. The negated test also turns ordered_ off for a NaN
      // chainage, which a plain "greater than" would let pass.
      if (!(t_.AnalysisChainage[row][1] <= t_.AnalysisChainage[row + 1][1])) ordered_ = false;
    }
  }

  // Walks the valve points, appends the rows and returns the new row count; `capped` tells
  // whether rows were left out at the table's capacity.
  int Run(bool& capped) {
    // New rows go to n_ + 1 and beyond, so the loop over rows 1..n_ never meets a row it has added
    // itself.
    int extended = n_;
    float previous = t_.AnalysisChainage[1][1];
    for (int j = 1; j <= n_; ++j) {
      const bool valvePoint = t_.ValvePresent[j][1] == 1 || t_.ValvePresent[j][2] == 1 || j == n_;
      if (!valvePoint) continue;
      const float current = t_.AnalysisChainage[j][1];
      const float gap = RoundToSingle(static_cast<double>(current) - previous);
      // With a spacing of 500, a gap of 1300 gives 2.6, so 3 divisions and valves about 433.3 and
      // 866.7 into the gap; a gap of 1250 gives 2.5, so 2 divisions and one valve at 625. A gap of
      // 700 gives 1.4, so 1 division and no valve.
      if (gap > spacing_) {
        // Divisions of the gap, an exact half going to the even number.
        const double divisions = std::nearbyint(RoundToSingle(static_cast<double>(gap) / spacing_));
        // The gap is larger than the spacing here, so the quotient rounds to at least 1 and this
        // never divides by zero.
        const float step = RoundToSingle(gap / divisions);
        for (double m = 1; m <= divisions - 1; ++m) {
          // The break leaves only this gap. The walk goes on, but a later gap that needs a valve
          // stops here too, so no row is written beyond the table.
          if (extended >= MaxAnalysisPoints) {
            capped = true;
            break;
          }
          ++extended;
          // Each position is worked out from the start of the gap, not from the valve before it,
          // so rounding errors do not add up along the gap.
          Place(extended, RoundToSingle(previous + m * step));
        }
      }
      previous = current;
    }
    return extended;
  }

 private:
  float LevelOn(int row, float chainage) const {
    // Follows the slope of the segment that starts at `row`: from level 100 at chainage 200 with
    // slope -0.01, chainage 250 gives 99.5.
    return RoundToSingle(t_.AnalysisLevel[row][1] +
                         (static_cast<double>(chainage) - t_.AnalysisChainage[row][1]) *
                             t_.SegmentSlope[row]);
  }

  // The first of rows 1..n at or beyond the chainage, n when none is; by halving where the
  // rows are in order (a NaN chainage has no place in an order and is walked).
  int FirstRowAtOrBeyond(float chainage) const {
    if (ordered_ && !std::isnan(chainage)) {
      int low = 1;
      // One past the last row, so that low can end at n_ + 1 when no row reaches the chainage.
      // Among equal chainages the halving ends on the first, as the walk below does.
      int high = n_ + 1;
      while (low < high) {
        const int middle = low + (high - low) / 2;
        if (t_.AnalysisChainage[middle][1] >= chainage) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      return low <= n_ ? low : n_;
    }
    for (int row = 1; row <= n_; ++row) {
      if (t_.AnalysisChainage[row][1] >= chainage) return row;
    }
    return n_;
  }

  bool LowPoint(int row) const {
    return row >= 1 && row <= n_ && lowPoint_[static_cast<std::size_t>(row)];
  }

  void Place(int k, float chainage) {
    // The first profile row at or beyond the chainage closes the segment the point lies on.
    int p = std::max(FirstRowAtOrBeyond(chainage), 2);
    // p is at least 2, so this row exists; it starts the segment whose slope gives the level.
    const int before = p - 1;
    float level = LevelOn(before, chainage);
    if (LowPoint(before) &&
        static_cast<double>(chainage) - t_.AnalysisChainage[before][1] < tenth_) {
      // The point lies just past a low point and moves further up the same segment. With a spacing
      // of 500 and a low point at 1000, a valve meant for 1020 goes to 1050; one exactly 50 away
      // stays where it is.
      chainage = RoundToSingle(static_cast<double>(t_.AnalysisChainage[before][1]) + tenth_);
      level = LevelOn(before, chainage);
    } else if (LowPoint(p) && static_cast<double>(t_.AnalysisChainage[p][1]) - chainage < tenth_) {
      // Past the low point, up the rising segment after it.
      chainage = RoundToSingle(static_cast<double>(t_.AnalysisChainage[p][1]) + tenth_);
      // A valve meant for 980 in that example also goes to 1050. It has changed segment, so the
      // level must come from the slope that starts at p, not from the one before it.
      level = LevelOn(p, chainage);
    }

    // Must come before the assignments below, which it would otherwise wipe; the row may still
    // hold values from an earlier run.
    ClearRow(t_, k);
    t_.AnalysisChainage[k][1] = t_.AnalysisChainage[k][2] = chainage;
    t_.AnalysisLevel[k][1] = t_.AnalysisLevel[k][2] = level;
    t_.HGL[k] = NoGradeline;
    // Only side 1 carries the release valve; side 2 is written as a side without one, with
    // matching text, size, flag and code.
    t_.ValveDescription[k][1] = description_;
    t_.ValveDescription[k][2] = noValve_;
    t_.ValveSizeText[k][1] = sizeText_;
    t_.ValveSizeText[k][2] = noSize_;
    t_.ValvePresent[k][1] = 1;
    t_.ValvePresent[k][2] = 0;
    t_.AnalysisValveCode[k][1] = code_;
    t_.AnalysisValveCode[k][2] = static_cast<std::int16_t>(ValveCode::NoValve);
  }

  // The table and n_ stay ahead of the other members: members are initialised in the order of
  // declaration, and lowPoint_ is sized from n_.
  AnalysisTable& t_;
  const int n_;
  const float spacing_;
  const float tenth_;
  std::vector<bool> lowPoint_;
  bool ordered_ = true;  // the chainages of rows 1..n never fall
  // The texts of every new row, in their widths.
  const std::string description_;
  const std::string noValve_;
  const std::string sizeText_;
  const std::string noSize_;
  const std::int16_t code_;
};

// Millimetres of a catalogue size in inches.
int Millimetres(int inches) {
  // Takes the metric size from the catalogue text instead of multiplying by 25.4, so 4 inches
  // becomes the nominal 100. A size the catalogue does not know gives 0.
  const std::optional<NominalSize> size = FindNominalSize(inches);
  return size ? static_cast<int>(text::LeadingNumber(size->metricText)) : 0;
}

}  // namespace

Notice MaximumAnalysisPointsNotice() {
  return Notice{ProgramTitle,
                "The maximum number of 1000 analysis points was reached; no further air release "
                "valves were inserted.",
                NoticeIcon::Information};
}

int ReleaseValveSizeFor(const ProjectState& state, float minimumDiameter) {
  const bool sewage = IsSewage(state);
  const bool us = state.USUnits != 0;
  const std::span<const FamilyTableRow> rows =
      sewage ? std::span<const FamilyTableRow>(SewageFamilyTable)
             : std::span<const FamilyTableRow>(WaterFamilyTable);
  const int k = EffectiveStandardisedSize(state);
  // k counts the table rows from 1. A value outside the table, 0 included, falls through to the
  // choice by pipe diameter.
  if (k >= 1 && static_cast<std::size_t>(k) <= rows.size()) {
    const int inches = rows[static_cast<std::size_t>(k - 1)].size;
    return us ? inches : Millimetres(inches);
  }
  int inches = 0;
  // The limits are exclusive and in single precision like the diameter, so a pipe of exactly 0.3 m
  // takes the smallest size and one of exactly 1 m the middle one.
  if (minimumDiameter > 1.0f) {
    inches = 4;
  } else if (minimumDiameter > 0.3f) {
    inches = sewage ? 3 : 2;
  } else {
    inches = sewage ? 2 : 1;
  }
  return us ? inches : Millimetres(inches);
}

int CapReleaseValveSize(const ProjectState& state, const AnalysisTable& table, int size) {
  const bool us = state.USUnits != 0;
  // Keeps the loop inside the table's rows whatever the stored count says.
  const int n = std::clamp<int>(table.AnalysisPointCount, 0, MaxAnalysisPoints);
  for (int i = 1; i <= n; ++i) {
    for (int s = 1; s <= 2; ++s) {
      const std::string_view sizeText = text::TrimView(table.ValveSizeText[i][s]);
      // A side without a chosen size takes no part.
      if (sizeText.empty() || sizeText == "-") continue;
      // Drops the three characters of " mm", so "80 mm" is read as "80"; a shorter text is read
      // whole.
      const std::string_view number =
          !us && sizeText.size() >= 3 ? sizeText.substr(0, sizeText.size() - 3) : sizeText;
      const text::Int16Result value = text::RoundToInt16(text::LeadingNumber(number));
      // A number that overflows, or is zero or negative, is passed over, so such a text cannot
      // bring the size down to 0.
      if (!value.overflow && value.value > 0 && value.value < size) size = value.value;
    }
  }
  return size;
}

std::string SegmentVelocityCheck(bool rising, float flow, float critical) {
  // A flow velocity equal to the critical one counts as fast enough.
  const char* check = rising ? "-" : critical > flow ? kTooSlow : kFastEnough;
  return text::FixedWidth(check, VelocityCheckTextWidth);
}

EngineResult AnalyseCriticalVelocity(const ProjectState& state, const SIValues& si,
                                     const ValveCatalogue& catalogue, AnalysisTable& table,
                                     CommentList& comments) {
  const int n = state.PointCount;
  // The counts must agree because segment i of the table is paired with pipe diameter i. A table
  // that still holds release valve rows from an earlier run is therefore refused.
  if (n < 1 || n > MaxProfilePoints || table.AnalysisPointCount != n) {
    return Failed(
        "The critical velocities cannot be computed: the analysis table does not hold the "
        "profile points.");
  }
  const float spacing =
      RoundToSingle(static_cast<double>(state.ReleaseDistance) * si.ReleaseDistanceFactor);
  // Written as a negation so that NaN is refused as well. The insertion divides by the spacing and
  // relies on it being positive and finite.
  if (!(spacing > 0) || !std::isfinite(spacing)) {
    return Failed("The release valves cannot be placed without a release spacing above zero.");
  }

  // Everything is computed first, so that a refusal changes nothing.
  float minimumDiameter = si.PipeDiameterSI[1];
  for (int i = 1; i <= n - 1; ++i) {
    if (si.PipeDiameterSI[i] <= minimumDiameter) minimumDiameter = si.PipeDiameterSI[i];
  }
  // Entry 0 stays unused, so that the index is the segment number.
  std::vector<SegmentVelocity> velocity(static_cast<std::size_t>(n));
  for (int i = 1; i <= n - 1; ++i) {
    SegmentVelocity& v = velocity[static_cast<std::size_t>(i)];
    const double diameter = si.PipeDiameterSI[i];
    const double area = (diameter / 2) * (diameter / 2) * kPi;
    // The diameter is tested first, so a zero diameter never reaches the division. A flow of 0.1
    // through a diameter of 0.4 has an area of about 0.1257 and a velocity of about 0.796.
    if (!(diameter > 0) || !StoreSingle(v.flow, si.OperatingFlowSI[i] / area)) {
      return Failed("The flow velocity of segment " + text::Format(i, "0") +
                    " cannot be computed from its pipe diameter.");
    }
    v.rising = table.SegmentSlope[i] > 0;
    if (v.rising) continue;
    // The order matters: the angle is stored in single precision first, and the critical velocity
    // is computed from that stored value.
    if (!StoreSingle(v.angle, SlopeAngleDegrees(table.SegmentSlope[i])) ||
        !StoreSingle(v.critical, CriticalVelocityFor(diameter, v.angle))) {
      return Failed("The critical velocity of segment " + text::Format(i, "0") +
                    " cannot be computed.");
    }
  }

  // Segment entries from the last point on belong to no segment of this profile.
  for (int i = n; i <= MaxAnalysisPoints; ++i) {
    table.FlowVelocity[i] = 0;
    table.SlopeAngle[i] = 0;
    table.CriticalVelocity[i] = 0;
    table.VelocityCheckText[i][1] = Blank(VelocityCheckTextWidth);
    table.VelocityCheckText[i][2] = Blank(VelocityCheckTextWidth);
  }
  for (int i = 1; i <= n - 1; ++i) {
    const SegmentVelocity& v = velocity[static_cast<std::size_t>(i)];
    table.FlowVelocity[i] = v.flow;
    if (!v.rising) {
      table.SlopeAngle[i] = v.angle;
      table.CriticalVelocity[i] = v.critical;
    }
    table.VelocityCheckText[i][1] = SegmentVelocityCheck(v.rising, v.flow, v.critical);
  }
  ListCriticalVelocities(si, table, comments);

  // Sized before the insertion, so only the valves already chosen can lower it, not the new rows.
  const int size = CapReleaseValveSize(state, table, ReleaseValveSizeFor(state, minimumDiameter));
  bool capped = false;
  ReleaseValveInsertion insertion(state, catalogue, table, spacing, size);
  // The count is raised before the sort, which has to take in the added rows.
  table.AnalysisPointCount = static_cast<std::int16_t>(insertion.Run(capped));

  EngineResult result;
  if (capped) result.notices.push_back(MaximumAnalysisPointsNotice());
  EngineResult sorted = SortAnalysisPoints(state, si, table);
  // Only the failure is taken over, so a capacity notice already in the result stays beside it.
  if (!sorted.ok()) result.failure = std::move(sorted.failure);
  return result;
}

}  // namespace qkiro
