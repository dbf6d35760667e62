#include "core/editing/valve_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/editing/valve_selection.h"
#include "core/text/fixed_text.h"
#include "editing_fixture.h"

namespace qkiro {
namespace {

using test::EditTable;

std::string Shown(const std::string& text) { return text::Trim(text); }

TEST(RemoveAirValve, MarksOnlyTheChosenSide) {
  for (const std::int16_t fluid : {0, 1}) {
    auto t = EditTable({{0, 5, 0, 0, 1}, {50, 8, 2, 1, 2}});
    const auto before = std::make_unique<AnalysisTable>(*t);
    const ValveEditResult r = RemoveAirValve(*t, 2, 1, fluid);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.engine.notices.empty());
    EXPECT_EQ(Shown(t->ValveDescription[2][1]), "Calculated air valve removed");
    EXPECT_EQ(t->ValveDescription[2][1].size(), 45u);
    EXPECT_EQ(Shown(t->ValveSizeText[2][1]), "-");
    EXPECT_EQ(Shown(t->ValveClassText[2][1]), "-");
    EXPECT_EQ(Shown(t->ValveModelText[2][1]), "-");
    EXPECT_EQ(t->ValvePresent[2][1], 0);
    EXPECT_EQ(t->AnalysisValveCode[2][1], fluid == 0 ? 6 : 7);
    // The rating, the other side and the point stay.
    EXPECT_EQ(t->StaticClassText[2][1], before->StaticClassText[2][1]);
    EXPECT_EQ(t->ValveDescription[2][2], before->ValveDescription[2][2]);
    EXPECT_EQ(t->AnalysisValveCode[2][2], 2);
    EXPECT_EQ(t->AnalysisPointCount, 2);
  }
}

TEST(RemoveAirValve, RefusesWhatIsNotACalculatedValve) {
  // No valve, removed, moved away, moved here, discarded; and points or sides out of range.
  auto t = EditTable({{0, 0, 0, 0, 6}, {1, 0, 0, 8, 21}, {2, 0, 0, 50, 1}});
  const auto before = std::make_unique<AnalysisTable>(*t);
  const std::pair<std::int16_t, int> refused[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2},
                                                  {3, 1}, {0, 2}, {4, 1}, {3, 3}};
  for (const auto& [point, side] : refused) {
    EXPECT_FALSE(RemoveAirValve(*t, point, side, 0).changed) << point << "/" << side;
  }
  EXPECT_EQ(t->AnalysisValveCode, before->AnalysisValveCode);
  EXPECT_EQ(t->ValveDescription, before->ValveDescription);
}

struct MoveSetup {
  std::unique_ptr<ProjectState> state = std::make_unique<ProjectState>();
  std::unique_ptr<SIValues> si = std::make_unique<SIValues>();
};

// Pumping in metres: a valve at the first point (side 2) and at each inner point (side 1).
std::unique_ptr<AnalysisTable> PumpingLine() {
  return EditTable({{0, 0, 0, 0, 1}, {100, 10, 0, 1}, {120, 12, 0, 2}, {200, 20, 0, 4}});
}

TEST(MoveAirValve, NewPointOnTheSegmentItMovesAlong) {
  struct Case {
    const char* what;
    std::int16_t point;
    const char* caption;
    float distanceFactor;
    std::int16_t systemType;
    float chainage;  // m, of the new point
    float level;
    int newRow;  // after the sort
    int oldRow;
    int oldSide;
  };
  const Case cases[] = {
      {"downstream from an inner point", 2, "5.00 m", 1, 0, 105, 10.5f, 3, 2, 1},
      {"upstream from an inner point", 3, "-5.00 m", 1, 0, 115, 11.5f, 3, 4, 1},
      {"first point, on segment 1 to 2", 1, "1.57 m", 1, 0, 1.57f, 0.157f, 2, 1, 2},
      {"feet", 1, "1.57 ft", 0.3048f, 0, 0.478536f, 0.0478536f, 2, 1, 2},
      {"gravitation first point, same segment", 1, "10.00 m", 1, 1, 10, 1, 2, 1, 2},
      {"last point upstream", 4, "-20.00 m", 1, 0, 180, 18, 4, 5, 1},
      {"as far as the reach, onto the next point", 2, "20.00 m", 1, 0, 120, 12, 4, 2, 1},
      {"first point without shift", 1, "0.00", 1, 0, 0, 0, 2, 1, 2},
  };
  for (const Case& c : cases) {
    MoveSetup m;
    m.state->SystemType = c.systemType;
    m.si->DistanceFactor = c.distanceFactor;
    auto t = PumpingLine();
    const std::int16_t code = t->AnalysisValveCode[c.point][c.oldSide];
    const ValveEditResult r = MoveAirValve(*m.state, *m.si, *t, c.point, c.caption);
    ASSERT_TRUE(r.changed) << c.what;
    EXPECT_TRUE(r.engine.ok() && r.engine.notices.empty()) << c.what;
    ASSERT_EQ(t->AnalysisPointCount, 5) << c.what;
    const int n = c.newRow;
    EXPECT_NEAR(t->AnalysisChainage[n][1], c.chainage, 1E-5) << c.what;
    EXPECT_NEAR(t->AnalysisLevel[n][1], c.level, 1E-5) << c.what;
    EXPECT_EQ(t->AnalysisChainage[n][2], t->AnalysisChainage[n][1]) << c.what;
    EXPECT_EQ(Shown(t->ValveDescription[n][1]),
              std::string("Air valve moved ") + c.caption + " to this position")
        << c.what;
    EXPECT_EQ(Shown(t->ValveSizeText[n][1]), "50 mm") << c.what;
    EXPECT_EQ(Shown(t->StaticClassText[n][1]), "16 bar") << c.what;
    EXPECT_EQ(t->ValvePresent[n][1], 1) << c.what;
    EXPECT_EQ(t->AnalysisValveCode[n][1], code + 20) << c.what;
    // The new point starts clean.
    EXPECT_EQ(t->AnalysisControlKind[n], 0) << c.what;
    EXPECT_EQ(Shown(t->AnalysisDescription[n]), "") << c.what;
    EXPECT_EQ(t->AnalysisValveCode[n][2], 0) << c.what;
    EXPECT_EQ(Shown(t->ValveDescription[n][2]), "") << c.what;
    // The old side keeps a marker.
    const int o = c.oldRow;
    const int s = c.oldSide;
    EXPECT_EQ(Shown(t->ValveDescription[o][s]), std::string("Air valve moved ") + c.caption)
        << c.what;
    EXPECT_EQ(Shown(t->ValveSizeText[o][s]), "-") << c.what;
    EXPECT_EQ(Shown(t->ValveModelText[o][s]), "-") << c.what;
    EXPECT_EQ(Shown(t->StaticClassText[o][s]), "-") << c.what;
    EXPECT_EQ(t->ValvePresent[o][s], 0) << c.what;
    EXPECT_EQ(t->AnalysisValveCode[o][s], 8) << c.what;
  }
}

TEST(MoveAirValve, SewageMarksTheOldPlaceWith9AndLongCaptionsAreCut) {
  MoveSetup m;
  m.state->FluidType = 1;
  auto t = PumpingLine();
  ASSERT_TRUE(MoveAirValve(*m.state, *m.si, *t, 2, "-12.50 kilometres").changed);
  EXPECT_EQ(t->AnalysisValveCode[3][1], 9);             // the old point, now behind the new one
  const std::string moved = t->ValveDescription[2][1];  // the new point, second now
  EXPECT_EQ(moved.size(), 45u);
  EXPECT_EQ(moved, "Air valve moved -12.50 kilometres to this pos");
}

TEST(MoveAirValve, InnerPointWithoutShiftChangesNothing) {
  MoveSetup m;
  auto t = PumpingLine();
  const auto before = std::make_unique<AnalysisTable>(*t);
  const ValveEditResult r = MoveAirValve(*m.state, *m.si, *t, 2, "0.00 m");
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(t->AnalysisPointCount, 4);
  EXPECT_EQ(t->ValveDescription, before->ValveDescription);
  EXPECT_EQ(t->AnalysisValveCode, before->AnalysisValveCode);
}

TEST(MoveAirValve, RefusesOtherSidesAndCodesAndAFullTable) {
  MoveSetup m;
  // Point 1 holds its valve upstream only, point 2 downstream only, point 3 a moved valve.
  auto t = EditTable({{0, 0, 0, 1, 0}, {10, 1, 0, 0, 1}, {20, 2, 0, 21}, {30, 3, 0, 1}});
  const auto before = std::make_unique<AnalysisTable>(*t);
  for (const std::int16_t p : {1, 2, 3, 0, 5}) {
    const ValveEditResult r = MoveAirValve(*m.state, *m.si, *t, p, "1.00 m");
    EXPECT_FALSE(r.changed) << p;
    EXPECT_TRUE(r.engine.notices.empty()) << p;
  }
  m.state->SystemType = 2;
  EXPECT_FALSE(MoveAirValve(*m.state, *m.si, *t, 4, "-1.00 m").changed);
  EXPECT_EQ(t->AnalysisValveCode, before->AnalysisValveCode);
  EXPECT_EQ(t->AnalysisPointCount, 4);

  m.state->SystemType = 0;
  auto full = EditTable({{0, 0, 0, 0, 1}, {10, 1, 0, 1}});
  for (int i = 3; i <= MaxAnalysisPoints; ++i) full->AnalysisChainage[i] = {0, 20.f + i, 20.f + i};
  full->AnalysisPointCount = MaxAnalysisPoints;
  const ValveEditResult r = MoveAirValve(*m.state, *m.si, *full, 2, "1.00 m");
  EXPECT_FALSE(r.changed);
  ASSERT_EQ(r.engine.notices.size(), 1u);
  EXPECT_EQ(r.engine.notices[0],
            (Notice{"QUELLAIR KIRO PROGRAM",
                    "The valve cannot be moved: the results table already holds 1000 points.",
                    NoticeIcon::Information}));
  EXPECT_EQ(full->AnalysisValveCode[2][1], 1);
}

// The pipe bends at every row: 0 m at 100, 4 m at 102, 10 m at 99, 12 m at 99, 16 m at 101,
// 30 m at 94. Valves at points 1 (downstream), 3, 5 and 6.
std::unique_ptr<AnalysisTable> BendingLine(float metresPerUnit) {
  const float u = metresPerUnit;
  return EditTable({{0, 100, 0, 0, 1},
                    {4 * u, 102},
                    {10 * u, 99, 0, 1},
                    {12 * u, 99},
                    {16 * u, 101, 0, 4},
                    {30 * u, 94, 0, 1}});
}

TEST(MoveAirValve, TheNewPointSitsOnThePipeWhereItLands) {
  struct Case {
    const char* what;
    std::int16_t point;
    float shift;     // display units
    float distance;  // display units, of the new point
    float level;
  };
  const Case cases[] = {
      {"into the next segment", 3, 3, 13, 99.5f},
      {"into the previous segment", 5, -5, 11, 99},
      {"onto the next point", 3, 2, 12, 99},
      {"across several segments upstream", 3, -9, 1, 100.5f},
      {"across several segments downstream, from the first point", 1, 19, 19, 99.5f},
      {"upstream from the last point", 6, -17, 13, 99.5f},
      {"onto the first point", 3, -10, 0, 100},
      {"onto the last point", 5, 14, 30, 94},
  };
  for (const auto& [unit, factor] : {std::pair{"m", 1.f}, std::pair{"km", 1000.f}}) {
    for (const Case& c : cases) {
      MoveSetup m;
      m.si->DistanceFactor = factor;
      auto t = BendingLine(factor);
      const std::string caption =
          ShiftCaption(NoShiftValue + static_cast<int>(c.shift * 100), unit);
      const ShiftedPosition to = ShiftedValvePosition(*t, *m.si, c.point, c.shift);
      EXPECT_FLOAT_EQ(to.distance, c.distance) << c.what << " " << unit;
      EXPECT_NEAR(to.level, c.level, 1E-4) << c.what << " " << unit;
      ASSERT_TRUE(MoveAirValve(*m.state, *m.si, *t, c.point, caption).changed)
          << c.what << " " << unit;
      int moved = 0;
      for (int i = 1; i <= t->AnalysisPointCount; ++i)
        if (t->AnalysisValveCode[i][1] > 20) moved = i;
      ASSERT_NE(moved, 0) << c.what << " " << unit;
      EXPECT_NEAR(t->AnalysisChainage[moved][1], c.distance * factor, 1E-3)
          << c.what << " " << unit;
      EXPECT_NEAR(t->AnalysisLevel[moved][1], c.level, 1E-4) << c.what << " " << unit;
    }
  }
}

TEST(ShiftedValvePosition, BeyondTheRowsTheLevelOfTheEndReached) {
  const auto si = std::make_unique<SIValues>();
  // A vertical step at 0 m: upstream of point 2 the walk reaches point 1 and the pipe's start.
  auto t = EditTable({{0, 0}, {0, 5, 0, 1}, {10, 7, 0, 1}});
  const ShiftedPosition up = ShiftedValvePosition(*t, *si, 2, -1);
  EXPECT_FLOAT_EQ(up.distance, -1);
  EXPECT_FLOAT_EQ(up.level, 0);
  EXPECT_FLOAT_EQ(ShiftedValvePosition(*t, *si, 2, 1).level, 5.2f);
  EXPECT_FLOAT_EQ(ShiftedValvePosition(*t, *si, 3, 1).level, 7);
  auto single = EditTable({{3, 4, 0, 0, 1}});
  const ShiftedPosition alone = ShiftedValvePosition(*single, *si, 1, 2);
  EXPECT_FLOAT_EQ(alone.distance, 5);
  EXPECT_FLOAT_EQ(alone.level, 4);
}

constexpr std::int16_t kIsolating = 2;
constexpr std::int16_t kScourAndIsolating = 3;

// The slider's limits and a move to each: the next control point 366.667 m, 0.5 m and 20 km
// away, upstream and downstream, in m and km. The valve stays on its side of every control
// point, and one step beyond a limit, or far beyond, is refused.
TEST(MoveReach, NoOfferedShiftPassesTheNextControlPoint) {
  struct Case {
    const char* what;
    std::vector<test::EditRow> rows;  // the valve at point 2
    float distanceFactor;
    const char* unit;
    int min;
    int max;
  };
  const std::vector<test::EditRow> scour = {
      {6500}, {6933.333f, 0, 0, 4}, {7300, 0, kScourAndIsolating}, {7600}};
  const Case cases[] = {
      // 366.667 m rounds down to 366.66; upstream the cap.
      {"scour 366.667 m downstream", scour, 1, "m", 0, 2000 + 36666},
      // 0.433333 and 0.366667 km.
      {"scour 0.366667 km downstream", scour, 1000, "km", 2000 - 43, 2000 + 36},
      {"isolating 366.667 m upstream",
       {{5000, 0, kIsolating}, {5366.667f, 0, 0, 4}, {5400}},
       1,
       "m",
       2000 - 36666,
       4000},
      // Landing on the isolating point would sort the valve behind it.
      {"isolating 0.5 m downstream",
       {{0}, {10, 0, 0, 1}, {10.5f, 0, kIsolating}},
       1,
       "m",
       1000,
       2049},
      // Upstream it may land on it: it stays behind it.
      {"isolating 0.5 m upstream",
       {{9.5f, 0, kIsolating}, {10, 0, 0, 1}, {40}},
       1,
       "m",
       1950,
       4000},
      {"isolating 20 km downstream",
       {{0}, {5000, 0, 0, 1}, {25000, 0, kIsolating}},
       1000,
       "km",
       1500,
       3999},
      // The end of the table is no control point: the last step reaches it.
      {"isolating 20 km upstream",
       {{0, 0, kIsolating}, {20000, 0, 0, 1}, {21000}},
       1000,
       "km",
       0,
       2100},
      // Reaches of whole steps that single precision holds a hair short keep their last step.
      {"isolating 3.6 km upstream, the end 1.3 km downstream",
       {{0, 0, kIsolating}, {3600, 0, 0, 1}, {4900}},
       1000,
       "km",
       2000 - 360,
       2000 + 130},
      {"isolating 0.7 km upstream",
       {{2200, 0, kIsolating}, {2900, 0, 0, 1}, {4000}},
       1000,
       "km",
       2000 - 70,
       2000 + 110},
  };
  for (const Case& c : cases) {
    MoveSetup m;
    m.si->DistanceFactor = c.distanceFactor;
    auto t = EditTable(c.rows);
    DetailsPanel panel;
    ShowTheoreticDetails(panel, *t, 2, 1, c.distanceFactor, c.unit);
    EXPECT_EQ(panel.slider.min, c.min) << c.what;
    EXPECT_EQ(panel.slider.max, c.max) << c.what;
    for (const int limit : {c.min, c.max}) {
      const int beyond = limit < NoShiftValue ? limit - 1 : limit + 1;
      for (const int value : {beyond, beyond < NoShiftValue ? -100000000 : 100000000}) {
        auto refused = EditTable(c.rows);
        EXPECT_FALSE(
            MoveAirValve(*m.state, *m.si, *refused, 2, ShiftCaption(value, c.unit)).changed)
            << c.what << " " << value;
        EXPECT_EQ(refused->AnalysisPointCount, static_cast<int>(c.rows.size())) << c.what;
        EXPECT_EQ(refused->AnalysisValveCode[2][1], c.rows[1].up) << c.what;
      }
      if (limit == NoShiftValue) continue;
      auto moved = EditTable(c.rows);
      ASSERT_TRUE(MoveAirValve(*m.state, *m.si, *moved, 2, ShiftCaption(limit, c.unit)).changed)
          << c.what << " " << limit;
      // The new point and the point it left on the same side of each control point.
      int from = 0;
      int to = 0;
      for (int i = 1; i <= moved->AnalysisPointCount; ++i) {
        if (moved->AnalysisValveCode[i][1] == 8) from = i;
        if (moved->AnalysisValveCode[i][1] > 20) to = i;
      }
      for (int i = 1; i <= moved->AnalysisPointCount; ++i) {
        if (moved->AnalysisControlKind[i] == 0) continue;
        EXPECT_EQ(i < from, i < to) << c.what << " " << limit;
      }
    }
  }
}

}  // namespace
}  // namespace qkiro
