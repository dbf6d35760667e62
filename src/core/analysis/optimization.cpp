/*
 * Decides which air valves of an analysed pipeline can be dropped, records that in the optimized
 * table and writes a report of the reasons. OptimizeAirValvePositions runs two phases: Compute
 * checks the input and works out section values without touching the caller's tables, then Apply
 * stores them and runs the discard rules in a fixed order. The rules take burst flows, gradient
 * marks and valve presence from the unchanged analysis table, while sizes and valve codes come
 * from the optimized one, so a later rule sees what an earlier one cleared. The report is then
 * written to a file.
 */
#include "core/analysis/optimization.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analysis/comment_file.h"
#include "core/analysis/critical_velocity.h"
#include "core/engine/single.h"
#include "core/model/general_form.h"
#include "core/model/profile_form.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::RoundToSingle;
using engine_detail::StoreSingle;

constexpr double kPi = 3.14159265359;
constexpr double kFoot = 0.3048;
// Run of a vertical section, m, so that its slope is large and keeps the sign of its rise.
constexpr double kVerticalRun = 1E-6;
// What the slopes analysis adds to a point at the chainage of the one before it, m.
constexpr double kVerticalShift = 0.0001;
// Rule 3: the next valve must lie within this distance, m, whatever the display unit.
constexpr float kNeighbourReach = 100;
// Metres of water per bar of allowable differential pressure.
constexpr double kMetresPerBar = 10;
// Rule 4: a burst air flow up to 5 m³/h is insignificant.
constexpr float kInsignificantBurst = static_cast<float>(5.0 / 3600.0);

EngineFailure Refused(const std::string& why) {
  return EngineFailure{"The valve positions cannot be optimized: " + why};
}

// What one section computes before anything is stored.
struct Section {
  float slope = 0;  // its own slope, from the entered points
  float flow = 0;
  bool rising = false;
  float angle = 0;  // falling and level sections only
  float critical = 0;
};

// The tables hold valve codes as plain 16-bit integers, so each enumerator is cast to that type
// for the comparison.
bool IsOneOf(std::int16_t code, std::initializer_list<ValveCode> codes) {
  return std::any_of(codes.begin(), codes.end(),
                     [code](ValveCode c) { return code == static_cast<std::int16_t>(c); });
}

// One run of the optimization. It keeps references to the caller's state and tables, so it must
// not outlive them, and Apply may be called only after Compute has returned no failure, since it
// relies on the bounds and section values established there.
class Optimization {
 public:
  Optimization(const ProjectState& state, const SIValues& si, const AnalysisTable& table,
               OptimizedTable& optimized, const OptimizationTexts& texts)
      : state_(state),
        si_(si),
        table_(table),
        t_(optimized),
        points_(state.PointCount),
        rows_(optimized.AnalysisPointCount),
        unit_(text::Trim(texts.distanceUnit)),
        pressure_(text::Trim(texts.allowablePressure)),
        pressureUnit_(text::Trim(texts.allowablePressureUnit)),
        filling_(text::Trim(texts.fillingVelocity)),
        fillingUnit_(text::Trim(texts.fillingVelocityUnit)) {}

  // Every value the rules and the report need; a refusal leaves everything as it was.
  std::optional<EngineFailure> Compute() {
    // Later loops index the fixed-size tables with these counts unchecked, so out-of-range values
    // have to stop here. A profile of one point passes: it has no sections, and the section loops
    // simply do not run.
    if (points_ < 1 || points_ > MaxProfilePoints) {
      return Refused("the profile has no points to optimize.");
    }
    // The optimized table needs at least one row because its last chainage gives the filled
    // length. The analysis table may have none; NextValveRows then finds no valve.
    if (rows_ < 1 || rows_ > MaxAnalysisPoints || table_.AnalysisPointCount < 0 ||
        table_.AnalysisPointCount > MaxAnalysisPoints) {
      return Refused("there are no analysis results.");
    }
    // Entry 0 stays unused so that sections carry the same 1-based numbers as their first points;
    // the last one is points_ - 1.
    sections_.assign(static_cast<std::size_t>(points_), Section{});
    for (int i = 1; i <= points_ - 1; ++i) {
      Section& s = sections_[static_cast<std::size_t>(i)];
      const double run = static_cast<double>(X(i + 1)) - X(i);
      const double rise = static_cast<double>(Z(i + 1)) - Z(i);
      // Equal chainages would divide by zero, so the tiny run stands in: a rise of 2 m gives a
      // slope of 2,000,000, a drop of 2 m gives -2,000,000, and no rise gives 0, which counts as
      // level.
      if (!StoreSingle(s.slope, rise / (X(i + 1) == X(i) ? kVerticalRun : run))) {
        return Refused("the slope of section " + text::Format(i, "0") + " cannot be computed.");
      }
      const double diameter = si_.PipeDiameterSI[i];
      const double area = (diameter / 2) * (diameter / 2) * kPi;
      // Written as a negated comparison so that a NaN diameter is refused along with zero and
      // negative ones, before the division is reached. A diameter of 0.5 m has an area of about
      // 0.196 m², so 0.3 m³/s flows at about 1.53 m/s.
      if (!(diameter > 0) || !StoreSingle(s.flow, si_.OperatingFlowSI[i] / area)) {
        return Refused("the flow velocity of section " + text::Format(i, "0") +
                       " cannot be computed from its pipe diameter.");
      }
      s.rising = s.slope > 0;
      // Rising sections keep the zero angle and critical velocity from the initial Section; the
      // rising flag, not those zeros, tells later code that there is nothing to compare.
      if (s.rising) continue;
      // The angle is the analysis slope's, ±10 for a vertical segment.
      if (!StoreSingle(s.angle, SlopeAngleDegrees(table_.SegmentSlope[i])) ||
          !StoreSingle(s.critical, CriticalVelocityFor(diameter, s.angle))) {
        return Refused("the critical velocity of section " + text::Format(i, "0") +
                       " cannot be computed.");
      }
    }
    // The filling time is the chainage of the last optimized row divided by the velocity in m/s,
    // then by 3600. At 0.5 m/s, 5400 m take 10800 s, or 3 hours.
    const double velocity = static_cast<double>(state_.FillingVelocity) * si_.FillVelocityFactor;
    if (!(velocity > 0) || !std::isfinite(velocity) ||
        !StoreSingle(fillingHours_, t_.AnalysisChainage[rows_][1] / velocity / 3600)) {
      return Refused("the filling time needs a filling velocity above zero.");
    }
    return std::nullopt;
  }

  void Apply(CommentList& comments) {
    // The order of these calls matters. This one clears the list, so it must come first.
    // StoreSections fills the check texts that ListSections prints, and the row map must exist
    // before the second and fourth rules use it. The rules share the optimized table: a side the
    // third rule marks as discarded still matches the fourth, which can list it again and replace
    // its description.
    ListOptimizationText(comments);
    StoreSections();
    ListSections(comments);
    MapRowsToSections();
    DiscardSmallOrificeValves(comments);
    DiscardWithinDifferentialPressure(comments);
    DiscardInsignificantBurstValves(comments);
    ListFillingTime(comments);
  }

 private:
  float X(int point) const { return si_.ProfileChainageSI[point][1]; }
  float Z(int point) const { return si_.ProfileLevelSI[point][1]; }
  const Section& At(int i) const { return sections_[static_cast<std::size_t>(i)]; }

  std::string Distance(float metres) const {
    return text::Format(RoundToSingle(static_cast<double>(metres) / si_.DistanceFactor), "#0.000");
  }

  std::string DistanceHeading() const { return "Distance (" + unit_ + ")"; }

  // A velocity in the display unit, as the comments show it with "#0.000".
  float ShownVelocity(float metresPerSecond) const {
    // A velocity of 1.524 m/s shows as 5.000 ft/s; in metric projects the value passes through
    // unchanged.
    const double v =
        state_.USUnits != 0 ? static_cast<double>(metresPerSecond) / kFoot : metresPerSecond;
    return RoundToSingle(v);
  }

  std::string Velocity(float metresPerSecond) const {
    return text::Format(ShownVelocity(metresPerSecond), "#0.000");
  }

  void StoreSections() {
    for (int i = 1; i <= points_ - 1; ++i) {
      const Section& s = At(i);
      t_.SegmentSlope[i] = s.slope;
      t_.FlowVelocity[i] = s.flow;
      // For a rising section the table keeps whatever angle and critical velocity it held before,
      // because none were computed.
      if (!s.rising) {
        t_.SlopeAngle[i] = s.angle;
        t_.CriticalVelocity[i] = s.critical;
      }
      t_.VelocityCheckText[i][1] = SegmentVelocityCheck(s.rising, s.flow, s.critical);
    }
  }

  void ListSections(CommentList& comments) const {
    AddSectionTitle(comments, "OPTIMIZING AIR VALVE POSITIONING FOR HYDRAULIC REMOVAL OF AIR");
    comments.push_back(JoinFields({{"Number", 6},
                                   {"Begin distance", 14},
                                   {"End distance", 14},
                                   {"Slope", 10},
                                   {"Velocity", 11},
                                   {"Critical velocity", 17},
                                   {"V vs Vc", 9}}));
    const std::string bracketed = "(" + unit_ + ")";
    const char* speed = state_.USUnits != 0 ? "(ft/s)" : "(m/s)";
    comments.push_back(JoinFields({{"", 6},
                                   {bracketed, 14},
                                   {bracketed, 14},
                                   {"(" + unit_ + "/" + unit_ + ")", 10},
                                   {speed, 11},
                                   {speed, 17},
                                   {"", 9}}));
    comments.push_back(std::string(99, '-'));
    // A section begins where the one before ends, and the flow velocity seldom changes.
    std::string end = Distance(X(1));
    float lastFlow = 0;
    std::string flow;
    for (int i = 1; i <= points_ - 1; ++i) {
      const Section& s = At(i);
      // The moved-from string is assigned again on the next line, before anything reads it. Each
      // point's distance is thus formatted once, though it ends one section and begins the next.
      std::string begin = std::move(end);
      end = Distance(X(i + 1));
      // The test for the first section is needed because lastFlow starts at 0: a first section
      // without flow would otherwise match it and print an empty velocity.
      if (i == 1 || s.flow != lastFlow) {
        lastFlow = s.flow;
        flow = Velocity(s.flow);
      }
      CommentLine line;
      line.Number(i, "0", 6)
          .Field(begin, 14)
          .Field(end, 14)
          .Number(s.slope, "#0.0000", 10)
          .Field(flow, 11);
      if (s.rising) {
        line.Field("-", 17);
      } else {
        line.Number(ShownVelocity(s.critical), "#0.000", 17);
      }
      comments.push_back(line.Field(t_.VelocityCheckText[i][1], 9).Take());
    }
  }

  // The rows 1..rows_ − 1 of each section, in row order: a row belongs to section i when
  // X(i) ≤ its chainage < X(i + 1). The last row belongs to none.
  void MapRowsToSections() {
    const int sections = points_ - 1;
    std::vector<int> sectionOfRow(static_cast<std::size_t>(rows_), 0);
    // Rows are grouped by a counting sort. Section i is counted in slot i + 1, hence the two extra
    // slots. With 2, 0 and 1 rows in three sections the running sums become 0, 0, 2, 2, 3, so
    // section 1 owns positions 0 and 1, section 2 owns none and section 3 owns position 2.
    std::vector<int> count(static_cast<std::size_t>(std::max(sections, 0)) + 2, 0);
    const auto first = si_.ProfileChainageSI.begin() + 1;
    const auto last = si_.ProfileChainageSI.begin() + points_ + 1;
    for (int j = 1; j <= rows_ - 1; ++j) {
      const float c = t_.AnalysisChainage[j][1];
      // The last point at or before the chainage; the check keeps an unordered profile safe.
      const auto after = std::upper_bound(
          first, last, c, [](float value, const std::array<float, 3>& p) { return value < p[1]; });
      // The number of points at or before the chainage is also the 1-based number of the last of
      // them. With points at 0, 100, 100 and 250, a row at 100 gives 3: it falls in the section
      // after the vertical one, which itself has no length and so receives no rows.
      const int i = static_cast<int>(after - first);
      if (i < 1 || i > sections || !(X(i) <= c && c < X(i + 1))) continue;
      sectionOfRow[static_cast<std::size_t>(j)] = i;
      ++count[static_cast<std::size_t>(i) + 1];
    }
    for (std::size_t i = 1; i < count.size(); ++i) count[i] += count[i - 1];
    // Copied before the next loop, which uses count as write positions and advances them; the copy
    // keeps the start of each section.
    sectionStart_ = count;
    sectionRows_.assign(static_cast<std::size_t>(count.back()), 0);
    for (int j = 1; j <= rows_ - 1; ++j) {
      const int i = sectionOfRow[static_cast<std::size_t>(j)];
      if (i > 0) sectionRows_[static_cast<std::size_t>(count[static_cast<std::size_t>(i)]++)] = j;
    }
  }

  template <typename Visit>
  void ForRowsOfSection(int i, Visit visit) const {
    // A section's rows end where the next section's begin, and equal offsets mean no rows. The
    // visitor may change the optimized table freely, since the row list is separate from it.
    const int begin = sectionStart_[static_cast<std::size_t>(i)];
    const int end = sectionStart_[static_cast<std::size_t>(i) + 1];
    for (int k = begin; k < end; ++k) visit(sectionRows_[static_cast<std::size_t>(k)]);
  }

  // The texts of a discarded side: "-" in every column but the description.
  void ClearSide(int row, int side, const std::string& description) {
    // Only texts change here. The valve code and ValvePresent are left alone, so a caller that
    // needs them updated has to do it itself.
    t_.ValveSizeText[row][side] = dashSize_;
    t_.ValveModelText[row][side] = dashModel_;
    t_.ValveClassText[row][side] = dashClass_;
    t_.StaticClassText[row][side] = dashClass_;
    t_.ValveDescription[row][side] = description;
  }

  void SetDiscarded(int row, int side) {
    // The code is what the second and fourth rules test to recognise a side, so a marked side
    // still matches both of them.
    t_.AnalysisValveCode[row][side] = static_cast<std::int16_t>(ValveCode::Discarded);
  }

  // Rule 2: where the flow carries the air down a falling or level section, its release
  // valves are not needed.
  void DiscardSmallOrificeValves(CommentList& comments) {
    comments.emplace_back();
    comments.emplace_back(
        "Small orifice air valves were discarded where the flow velocity was greater than the "
        "critical");
    comments.emplace_back(
        "velocity for hydraulic removal of air. The following air valves were discarded:");
    comments.push_back(JoinFields({{DistanceHeading(), 14}, {"Action", 40}}));
    comments.push_back(std::string(59, '-'));
    for (int i = 1; i <= points_ - 1; ++i) {
      // The comparison is strict: a flow exactly at the critical velocity keeps its valves.
      const Section& s = At(i);
      // A rising section has no critical velocity to compare with.
      if (s.rising || !(s.critical < s.flow)) continue;
      ForRowsOfSection(i, [&](int j) {
        // The code of side 1 decides for the whole row: both sides are cleared, but only side 1 is
        // marked as discarded. The fourth rule, by contrast, judges each side by its own code.
        if (!IsOneOf(t_.AnalysisValveCode[j][1],
                     {ValveCode::ReleaseWater, ValveCode::ReleaseSewage, ValveCode::Discarded})) {
          return;
        }
        for (int side = 1; side <= 2; ++side) {
          ClearSide(j, side, smallOrifice_);
          t_.ValvePresent[j][side] = 0;
        }
        SetDiscarded(j, 1);
        comments.push_back(JoinFields({{Distance(t_.AnalysisChainage[j][1]), 14},
                                       {"Discarded small orifice air valve", 40}}));
      });
    }
  }

  // The row of each profile point, walking rows and points in order; 0 where none is found.
  std::vector<int> PointRows() const {
    std::vector<int> rowOf(static_cast<std::size_t>(points_) + 1, 0);
    int next = 1;
    for (int i = 1; i <= points_; ++i) {
      const float x = X(i);
      // Rounded to single so that an exact comparison with the stored chainage can succeed. For
      // two points at 100, the first takes the row at 100 and the second the row at 100.0001.
      // Around 5000 m the shift is less than half the spacing of singles and vanishes, so both
      // then match equal chainages.
      const float shifted = RoundToSingle(static_cast<double>(x) + kVerticalShift);
      for (int r = next; r <= rows_; ++r) {
        const float c = t_.AnalysisChainage[r][1];
        if (c == x || c == shifted) {
          rowOf[static_cast<std::size_t>(i)] = r;
          // The start moves on only after a match, so two points cannot share a row, and a point
          // without a row does not use up the rows that later points need.
          next = r + 1;
          break;
        }
      }
    }
    return rowOf;
  }

  // For each row, the first row from it on whose theoretic row of the same chainage carries a
  // valve on side 1; rows_ + 1 where none does.
  std::vector<int> NextValveRows() const {
    // The slot after the last row holds the "none" value rows_ + 1. It seeds the backward pass
    // below and lets a caller look one row past any valid row.
    std::vector<int> next(static_cast<std::size_t>(rows_) + 2, rows_ + 1);
    std::vector<bool> present(static_cast<std::size_t>(rows_) + 1, false);
    const int theoretic = table_.AnalysisPointCount;
    int from = 1;
    for (int k = 1; k <= rows_; ++k) {
      const float c = t_.AnalysisChainage[k][1];
      for (int r = from; r <= theoretic; ++r) {
        if (table_.AnalysisChainage[r][1] == c) {
          // Presence comes from the analysis table, so a valve the second rule has already
          // discarded still counts as the next one. Rows with no counterpart there, such as added
          // ones, stay without a valve.
          present[static_cast<std::size_t>(k)] = table_.ValvePresent[r][1] != 0;
          from = r + 1;
          break;
        }
      }
    }
    // Walking backwards hands each row the nearest valve at or after it. With valves at rows 2 and
    // 5 of 6 the result is 2, 2, 5, 5, 5, 7, where 7 means none.
    for (int k = rows_; k >= 1; --k) {
      next[static_cast<std::size_t>(k)] =
          present[static_cast<std::size_t>(k)] ? k : next[static_cast<std::size_t>(k) + 1];
    }
    return next;
  }

  // Rule 3: a valve at a marked change of gradient is not needed when the next valve
  // downstream is near and not much higher; a smaller next valve takes its size.
  void DiscardWithinDifferentialPressure(CommentList& comments) {
    AddSectionTitle(comments, "MAXIMUM GENERATED DIFFERENTIAL PRESSURE AT EACH AIR VALVE");
    comments.push_back("The specified maximum allowable differential pressure is " + pressure_ +
                       " " + pressureUnit_ + ". Each position along the");
    comments.emplace_back(
        "pipeline was tested and where the differential pressure does not exceed this specified "
        "allowable");
    comments.emplace_back(
        "pressure during a pipe burst or controlled draining scenario this air valve was "
        "discarded.");
    comments.push_back(JoinFields({{DistanceHeading(), 14}, {"Description", 40}}));
    comments.push_back(std::string(59, '-'));

    const std::vector<int> rowOf = PointRows();
    const std::vector<int> nextValve = NextValveRows();
    // An allowable pressure of 0.35 bar permits a rise of 3.5 m to the next valve.
    const float allowableRise = RoundToSingle(kMetresPerBar * si_.AllowableVacuum);
    for (int i = 1; i <= points_ - 1; ++i) {
      const bool upstream = table_.GradientChangeMark[i][1] == 1;
      const bool downstream = table_.GradientChangeMark[i][2] == 1;
      if (!upstream && !downstream) continue;
      const std::string dist = text::FixedWidth(Distance(X(i)), 14);
      const std::string required = dist + " | This valve is required";
      const int r = rowOf[static_cast<std::size_t>(i)];
      // A point marked only on its downstream side is reported as required without further tests.
      // So is one whose row was not found or is the last row, as no row follows it to take over.
      if (!upstream || r == 0 || r >= rows_) {
        comments.push_back(required);
        continue;
      }
      // The search starts one row further on, so that a valve cannot be found as its own
      // neighbour.
      const int k = nextValve[static_cast<std::size_t>(r) + 1];
      if (k > rows_) {
        comments.push_back(required);
        continue;
      }
      const float distance =
          RoundToSingle(static_cast<double>(t_.AnalysisChainage[k][1]) - t_.AnalysisChainage[r][1]);
      const float rise =
          RoundToSingle(static_cast<double>(t_.AnalysisLevel[k][1]) - t_.AnalysisLevel[r][1]);
      // Both limits must hold for a discard. Exactly 100 m is still near enough, but a rise equal
      // to the allowable one is too much, and a lower neighbour passes the rise test. With 3.5 m
      // allowed, a valve 80 m on and 2 m higher permits the discard; one 4 m higher does not.
      if (distance > kNeighbourReach || !(rise < allowableRise)) {
        comments.push_back(required);
        continue;
      }
      const double here = text::LeadingNumber(text::Trim(t_.ValveSizeText[r][1]));
      const double there = text::LeadingNumber(text::Trim(t_.ValveSizeText[k][1]));
      // A position that needs special analysis hands its texts on whatever the two sizes are, so
      // that requirement moves downstream and is not lost with the valve.
      if (there < here ||
          t_.AnalysisValveCode[r][1] == static_cast<std::int16_t>(ValveCode::SpecialAnalysis)) {
        comments.push_back(dist + " | Discard this air valve but increase air valve size at " +
                           Distance(t_.AnalysisChainage[k][1]) + " " + unit_ + " to a " +
                           text::FixedWidth(t_.ValveSizeText[r][1], ValveSizeTextWidth));
        // These copies must precede the ClearSide call below, which overwrites the source with
        // dashes. Points are visited in order, so an enlarged valve can pass its size on again:
        // with 150, 80 and 100 mm all close enough, the 150 moves to the second valve and then to
        // the third.
        t_.ValveSizeText[k][1] = t_.ValveSizeText[r][1];
        t_.ValveModelText[k][1] = t_.ValveModelText[r][1];
        t_.ValveDescription[k][1] = t_.ValveDescription[r][1];
        t_.ValveClassText[k][1] = t_.ValveClassText[r][1];
        t_.StaticClassText[k][1] = t_.StaticClassText[r][1];
      } else {
        comments.push_back(dist + " | " + text::FixedWidth("Discard this air valve", 40));
      }
      ClearSide(r, 1, smallOrifice_);
      SetDiscarded(r, 1);
    }
  }

  // Rule 4: a valve sized for a burst air flow of at most 5 m³/h and no drain flow. The side's
  // required flow is what its valve was sized for: at a point without a closing valve it
  // carries the other side's flows too, at a pump station at the start at least the operating
  // flow, and a valve sized for more than 5 m³/h stays.
  void DiscardInsignificantBurstValves(CommentList& comments) {
    AddSectionTitle(comments, "AIR VALVES SIZED FOR INSIGNIFICANT BURST RATES");
    comments.emplace_back(
        "There are potential locations where air valves were sized to provide an intake "
        "capacity for an");
    comments.emplace_back(
        "insignificant burst rate. These valves, usually located on flat to zero slopes, were "
        "discarded.");
    comments.push_back(JoinFields({{DistanceHeading(), 14}, {"Action", 40}}));
    comments.push_back(std::string(59, '-'));
    for (int i = 1; i <= points_ - 1; ++i) {
      for (int side = 1; side <= 2; ++side) {
        // The flows are stored per section, so one result applies to all its rows on this side.
        // The limit is about 0.00139 m³/s: 4 m³/h (0.00111) qualifies and 6 m³/h (0.00167) does
        // not. A burst flow of zero is left out by the first test.
        const float burst = table_.BurstAirFlow[i][side];
        if (!(burst > 0 && burst <= kInsignificantBurst && table_.DrainAirFlow[i][side] == 0 &&
              table_.RequiredAirFlow[i][side] <= kInsignificantBurst)) {
          continue;
        }
        ForRowsOfSection(i, [&](int j) {
          if (!IsOneOf(t_.AnalysisValveCode[j][side],
                       {ValveCode::FamilyTDA, ValveCode::FamilyTDS, ValveCode::Discarded})) {
            return;
          }
          ClearSide(j, side, insignificant_);
          t_.ValvePresent[j][side] = 0;
          SetDiscarded(j, side);
          comments.push_back(JoinFields(
              {{Distance(t_.AnalysisChainage[j][side]), 14}, {"Discarded air valve", 40}}));
        });
      }
    }
  }

  void ListFillingTime(CommentList& comments) const {
    AddSectionTitle(comments, "FILLING TIME");
    // The rate is quoted as the user entered it, while the hours come from Compute, which
    // converted the same quantity to m/s.
    comments.push_back("The user specified filling rate is " + filling_ + " " + fillingUnit_ +
                       ". The first time filling of the pipeline");
    comments.push_back("will take approximately " + text::Format(fillingHours_, "#0.00") +
                       " hours.");
  }

  const ProjectState& state_;
  const SIValues& si_;
  // The analysis results, read but not changed, next to t_, the optimized copy that the rules
  // edit. Mixing up the two would let one rule's discards alter the input of another.
  const AnalysisTable& table_;
  OptimizedTable& t_;
  const int points_;
  const int rows_;
  const std::string unit_;
  const std::string pressure_;
  const std::string pressureUnit_;
  const std::string filling_;
  const std::string fillingUnit_;
  // Padded once to the column width, so that a discarded entry has the same length as any other
  // fixed-width text in its column.
  const std::string dashSize_ = text::FixedWidth("-", ValveSizeTextWidth);
  const std::string dashModel_ = text::FixedWidth("-", ValveModelTextWidth);
  const std::string dashClass_ = text::FixedWidth("-", ValveClassTextWidth);
  // Descriptions of the valves discarded by rules 2 and 3, and by rule 4.
  const std::string smallOrifice_ = text::FixedWidth("--", ValveDescriptionWidth);
  const std::string insignificant_ = text::FixedWidth("---", ValveDescriptionWidth);
  std::vector<Section> sections_;
  float fillingHours_ = 0;
  // Offsets into sectionRows_, which holds the row numbers grouped by section; both are empty
  // until MapRowsToSections has run.
  std::vector<int> sectionStart_;
  std::vector<int> sectionRows_;
};

}  // namespace

void ListOptimizationText(CommentList& comments) {
  // Starts the report afresh, so anything the caller had in the list is lost.
  comments.clear();
  comments.emplace_back("OPTIMIZATION ANALYSIS");
  comments.emplace_back(
      "The optimization procedure identified pipeline sections where accumulated air would be "
      "able to be");
  comments.emplace_back(
      "transported to the next air release (small orifice) air valve downstream of this point. "
      "The");
  comments.emplace_back(
      "procedure also identified pipeline sections with negative (downward) slopes where air "
      "would be able");
  comments.emplace_back(
      "to be transported to the next positive (upward) slope. Please note a reduction in flow "
      "rate and");
  comments.emplace_back(
      "subsequent reduction in flow velocity could result in free air not being able to be "
      "transported");
  comments.emplace_back(
      "along a specific pipeline section with negative slope. The minimum velocities required to "
      "transport");
  comments.emplace_back("the free air is provided below.");
}

OptimizationResult OptimizeAirValvePositions(ProjectState& state, const SIValues& si,
                                             const AnalysisTable& table, OptimizedTable& optimized,
                                             const OptimizationTexts& texts,
                                             const std::filesystem::path& commentFolder,
                                             const CommentFileWriter& commentWriter) {
  OptimizationResult result;
  Optimization optimization(state, si, table, optimized, texts);
  // A refusal returns before Apply, so the optimized table, the project flag and the comment file
  // stay as they were and the result carries just the failure.
  if (std::optional<EngineFailure> refused = optimization.Compute()) {
    result.failure = std::move(refused);
    return result;
  }
  optimization.Apply(result.comments);
  const std::optional<Notice> unwritten = WriteCommentFile(
      result.comments, CommentFilePath(commentFolder, OptimizedCommentFile), commentWriter);
  // A file that cannot be written is a notice, not a failure: the table has already been changed
  // by then, the comments are still returned, and the results are marked available all the same.
  result.commentFileWritten = !unwritten;
  if (unwritten) result.notices.push_back(*unwritten);
  state.OptimizedResultsAvailable = 1;
  return result;
}

OptimizationTexts QuotedFormTexts(const GeneralFormData& general, const ProfileFormData& profile) {
  OptimizationTexts texts;
  // Values are taken as typed in the forms, with the unit texts their selections stand for. They
  // serve for quoting in the report; the calculations use the numeric project and SI values.
  texts.distanceUnit = ProfileLengthUnits().Text(profile.comCoordinatesUnitX);
  texts.allowablePressure = general.txtDPressure;
  texts.allowablePressureUnit = PressureUnits().Text(general.comDPressure);
  texts.fillingVelocity = general.txtFillrate;
  texts.fillingVelocityUnit = VelocityUnits().Text(general.comFillrate);
  return texts;
}

}  // namespace qkiro
