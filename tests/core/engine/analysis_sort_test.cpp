/*
 * Checks that SortAnalysisPoints orders the rows of an analysis table by chainage, moves each
 * row's data along, and then fills in diameters, flows and gradelines from the rows before. Three
 * tests start from the same eight-row table and compare against hand-worked values, a table
 * already in order and a refused chainage. The last runs a plain exchange sort on a copy of random
 * tables and expects equal arrays. Tables count from 1, so the literal arrays are read at i - 1.
 */
#include "core/engine/analysis_sort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "core/text/fixed_text.h"
#include "engine_fixture.h"

namespace qkiro {
namespace {

using test::Engine;

// Descriptions are compared as whole fixed-width fields, so expected texts, and texts that were
// just trimmed, have to go through the same width of 25 first.
std::string Text25(const std::string& text) { return text::FixedWidth(text, 25); }

// One table row before sorting. An added row has NoGradeline as hgl and 0 as diameter, the two
// values that make the sort derive them from earlier rows.
struct Row {
  float x;
  float z;
  const char* description;
  std::int16_t kind;
  float hgl;
  float gradient;
  float diameter;
  // Distinct in each row, so it shows where a row ended up even when chainages are equal.
  const char* valve;
};

// Five entered points 100 m apart, then three points added at the end of the table: two at
// 250 m (between points 3 and 4) and one at exactly the chainage of point 4.
Engine FiveEnteredThreeAdded() {
  Engine e;
  e.state.PointCount = 5;
  e.si->DistanceFactor = 1;
  e.si->LevelFactor = 0.5f;
  // The last point's flow of 0 is deliberate: it matches by chainage and must still give way to
  // the 0.07 of the row before.
  const float flows[] = {0.1f, 0.09f, 0.08f, 0.07f, 0};
  const Row rows[] = {
      {0, 10, "Start", 6, 100, 0.01f, 0.3f, "A"},
      {100, 12, " P2", 0, 99, 0.01f, 0.3f, "B"},
      {200, 8, " P3 ", 0, 98, 0.02f, 0.25f, "C"},
      {300, 9, "  P4  ", 4, 96, 0.02f, 0.2f, "D"},
      {400, 5, "End", 6, 94, 0, 0.2f, "E"},
      {250, 8.5f, "", 0, NoGradeline, 0, 0, "Release 1"},
      {300, 9, "", 0, NoGradeline, 0, 0, "Release 2"},
      {250, 8.5f, "", 0, NoGradeline, 0, 0, "Release 3"},
  };
  AnalysisTable& t = *e.table;
  t.AnalysisPointCount = 8;
  for (int i = 1; i <= 8; ++i) {
    const Row& r = rows[i - 1];
    // Only the five entered points have an accumulated length and a flow; the added rows can get a
    // flow only by equal chainage or from the row before.
    if (i <= 5) {
      e.state.AccumulatedLength[i] = r.x;
      e.si->OperatingFlowSI[i] = flows[i - 1];
    }
    t.AnalysisChainage[i] = {0, r.x, r.x};
    t.AnalysisLevel[i] = {0, r.z, r.z};
    t.AnalysisDescription[i] = Text25(r.description);
    t.AnalysisControlKind[i] = r.kind;
    t.HGL[i] = r.hgl;
    t.HydraulicGradient[i] = r.gradient;
    t.PipeDiameterSICopy[i] = r.diameter;
    t.EnteredPointFlow[i] = 9;  // overwritten by the sort
    t.ValveDescription[i][1] = r.valve;
    t.AnalysisValveCode[i][1] = static_cast<std::int16_t>(i);
    // Only the first row's 200 may survive. The 7s show whether the value is carried down the
    // table instead of moving with the points.
    t.StaticGradeline[i] = i == 1 ? 200 : 7;
  }
  return e;
}

TEST(SortAnalysisPoints, AddedPointsTakeTheirPlaceDiameterFlowAndGradeline) {
  Engine e = FiveEnteredThreeAdded();
  ASSERT_TRUE(SortAnalysisPoints(e.state, *e.si, *e.table).ok());
  const AnalysisTable& t = *e.table;

  // Release 1 and Release 3 share 250 m and keep their entry order. Release 2 at 300 m stays
  // behind P4, which stood before it in the table.
  const char* valves[] = {"A", "B", "C", "Release 1", "Release 3", "D", "Release 2", "E"};
  const char* descriptions[] = {"Start", " P2", " P3 ", "", "", "P4", "", "End"};
  const float chainages[] = {0, 100, 200, 250, 250, 300, 300, 400};
  const float diameters[] = {0.3f, 0.3f, 0.25f, 0.25f, 0.25f, 0.2f, 0.2f, 0.2f};
  const float flows[] = {0.1f, 0.09f, 0.08f, 0.08f, 0.08f, 0.07f, 0.07f, 0.07f};
  // Added rows: 98 - 0.02 × √(50² + 0.5²) from point 3, and point 4's own level at its place.
  const float hgl[] = {100, 99, 98, 96.99995f, 96.99995f, 96, 96, 94};
  const float gradients[] = {0.01f, 0.01f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0};
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.ValveDescription[i][1], valves[i - 1]);
    EXPECT_EQ(t.AnalysisDescription[i], Text25(descriptions[i - 1]))
        << "leading blanks go only where the point moved behind a smaller chainage";
    EXPECT_EQ(t.AnalysisChainage[i][1], chainages[i - 1]);
    EXPECT_EQ(t.AnalysisChainage[i][2], chainages[i - 1]);
    EXPECT_FLOAT_EQ(t.PipeDiameterSICopy[i], diameters[i - 1]);
    EXPECT_FLOAT_EQ(t.EnteredPointFlow[i], flows[i - 1]);
    EXPECT_FLOAT_EQ(t.HGL[i], hgl[i - 1]);
    EXPECT_FLOAT_EQ(t.HydraulicGradient[i], gradients[i - 1]);
    EXPECT_FLOAT_EQ(t.HGLDisplay[i], hgl[i - 1] / 0.5f);
    EXPECT_EQ(t.StaticGradeline[i], 200);
  }
  EXPECT_EQ(t.AnalysisControlKind[6], 4);
  EXPECT_EQ(t.AnalysisValveCode[7][1], 7);
  // The table holds 8 rows, so carrying the static gradeline down must stop at row 8.
  EXPECT_EQ(t.StaticGradeline[9], 0) << "rows beyond the table are left alone";
}

// With a count of 5 the added rows drop out and the rest is already ascending. The fill-ins must
// not depend on a row having moved: the cleared diameter of row 4 takes 0.25 from row 3.
TEST(SortAnalysisPoints, TableInOrderKeepsItsOrderAndStillFillsIn) {
  Engine e = FiveEnteredThreeAdded();
  e.table->AnalysisPointCount = 5;
  e.table->PipeDiameterSICopy[4] = 0;
  ASSERT_TRUE(SortAnalysisPoints(e.state, *e.si, *e.table).ok());
  const AnalysisTable& t = *e.table;
  EXPECT_EQ(t.AnalysisDescription[4], Text25("  P4  ")) << "nothing moved, nothing trimmed";
  EXPECT_EQ(t.ValveDescription[4][1], "D");
  EXPECT_FLOAT_EQ(t.PipeDiameterSICopy[4], 0.25f);
  EXPECT_FLOAT_EQ(t.EnteredPointFlow[5], 0.07f) << "a flow of 0 takes the row before's";
  EXPECT_EQ(t.StaticGradeline[5], 200);
}

// Comparisons with NaN are all false, so such a chainage has no place in an order. The refusal has
// to come before the first row moves, which row 6 still holding Release 1 confirms.
TEST(SortAnalysisPoints, RefusesAChainageThatIsNotANumber) {
  Engine e = FiveEnteredThreeAdded();
  e.table->AnalysisChainage[7][1] = std::nanf("");
  EXPECT_FALSE(SortAnalysisPoints(e.state, *e.si, *e.table).ok());
  EXPECT_EQ(e.table->ValveDescription[6][1], "Release 1") << "nothing moved";
}

// The ordering as the exchange sort does it: n passes over the neighbours, an exchange when
// the first chainage is strictly greater, the description moving down trimmed; then the
// fill-ins and the gradeline row by row, an added row keeping the gradient it was carried by.
void ExchangeSort(const ProjectState& state, const SIValues& si, AnalysisTable& t) {
  const int n = t.AnalysisPointCount;
  // Each pass carries the largest remaining chainage to its end, so n passes are enough for a
  // table in reverse order.
  for (int pass = 1; pass <= n; ++pass) {
    for (int j = 1; j <= n - 1; ++j) {
      // Strictly greater keeps rows of equal chainage in their entry order; an exchange on
      // equality would reorder them, and trim their descriptions, on every pass.
      if (!(t.AnalysisChainage[j][1] > t.AnalysisChainage[j + 1][1])) continue;
      std::swap(t.AnalysisChainage[j], t.AnalysisChainage[j + 1]);
      std::swap(t.AnalysisLevel[j], t.AnalysisLevel[j + 1]);
      std::swap(t.AnalysisDescription[j], t.AnalysisDescription[j + 1]);
      // Only the description moving down is trimmed; the one moving up keeps its blanks. This runs
      // after the swap, so j + 1 already holds the text that moved down.
      t.AnalysisDescription[j + 1] = Text25(text::Trim(t.AnalysisDescription[j + 1]));
      std::swap(t.AnalysisControlKind[j], t.AnalysisControlKind[j + 1]);
      std::swap(t.AnalysisControlValue[j], t.AnalysisControlValue[j + 1]);
      std::swap(t.PipeDiameterSICopy[j], t.PipeDiameterSICopy[j + 1]);
      std::swap(t.HGL[j], t.HGL[j + 1]);
      std::swap(t.HydraulicGradient[j], t.HydraulicGradient[j + 1]);
      std::swap(t.ValveDescription[j], t.ValveDescription[j + 1]);
      std::swap(t.ValveSizeText[j], t.ValveSizeText[j + 1]);
      std::swap(t.ValvePresent[j], t.ValvePresent[j + 1]);
      std::swap(t.AnalysisValveCode[j], t.AnalysisValveCode[j + 1]);
      std::swap(t.ValveClassText[j], t.ValveClassText[j + 1]);
      std::swap(t.ValveModelText[j], t.ValveModelText[j + 1]);
      std::swap(t.StaticClassText[j], t.StaticClassText[j + 1]);
    }
  }
  for (int i = 1; i <= n; ++i) {
    // Going upward through the rows lets a run of zeros take the last diameter before it. Row 1
    // has no predecessor and keeps its 0.
    if (t.PipeDiameterSICopy[i] == 0 && i > 1)
      t.PipeDiameterSICopy[i] = t.PipeDiameterSICopy[i - 1];
    bool matched = false;
    for (int j = 1; j <= state.PointCount && !matched; ++j) {
      // The product is formed in double and rounded to float before the exact comparison, so the
      // rounding decides whether a row matches. The first matching point wins, even if its flow is
      // 0.
      if (static_cast<float>(static_cast<double>(state.AccumulatedLength[j]) * si.DistanceFactor) ==
          t.AnalysisChainage[i][1]) {
        t.EnteredPointFlow[i] = si.OperatingFlowSI[j];
        matched = true;
      }
    }
    if (!matched && i > 1) t.EnteredPointFlow[i] = t.EnteredPointFlow[i - 1];
    // Applies to matched rows too: a point whose own flow is 0 takes the flow already settled for
    // the row before.
    if (t.EnteredPointFlow[i] == 0 && i > 1) t.EnteredPointFlow[i] = t.EnteredPointFlow[i - 1];
  }
  // The last row with a gradeline of its own; 0 means none has been met, and rows until then keep
  // NoGradeline.
  int r = 0;
  for (int i = 1; i <= n; ++i) {
    if (t.HGL[i] >= NoGradeline) {
      if (r != 0) {
        const double dx = static_cast<double>(t.AnalysisChainage[i][1]) - t.AnalysisChainage[r][1];
        const double dz = static_cast<double>(t.AnalysisLevel[i][1]) - t.AnalysisLevel[r][1];
        // Length is measured along the slope from row r, not from the previous added row. For 50 m
        // along and 0.5 m up at gradient 0.02 the loss is 0.02 × 50.0025 = 1.00005 m, so 98
        // becomes 96.99995.
        t.HGL[i] = static_cast<float>(t.HGL[r] - static_cast<double>(t.HydraulicGradient[r]) *
                                                     std::sqrt(dx * dx + dz * dz));
        t.HydraulicGradient[i] = t.HydraulicGradient[r];
      }
    } else {
      r = i;
    }
    t.HGLDisplay[i] = static_cast<float>(static_cast<double>(t.HGL[i]) / si.LevelFactor);
    // The static gradeline is not among the exchanged fields, so row 1 keeps the value of its
    // place, whichever point now stands there, and passes it down.
    if (i > 1) t.StaticGradeline[i] = t.StaticGradeline[i - 1];
  }
}

TEST(SortAnalysisPoints, OrdersExactlyAsTheExchangeSort) {
  // The fixed seed repeats the same tables on each run with one standard library; the
  // distribution's results may differ between libraries.
  std::mt19937 random(20240611);
  // The repeated 100 and the two signs of zero give ties, where only a stable order agrees with
  // the exchange sort.
  const float chainages[] = {-0.0f, 0.0f, 12.5f, 100, 100, 250, 399.75f, 400, 1000};
  const char* texts[] = {"", " a", "b ", "  c  ", "Valve", " x y "};
  // One row has no neighbour to compare, and the larger tables hold many equal chainages, since
  // the values come from a small set.
  for (const int n : {1, 2, 17, 400, 1000}) {
    Engine e;
    e.state.PointCount = 9;
    e.si->DistanceFactor = 0.3048f;
    e.si->LevelFactor = 0.3048f;
    AnalysisTable& t = *e.table;
    t.AnalysisPointCount = static_cast<std::int16_t>(n);
    auto pick = [&random](int count) {
      return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    for (int j = 1; j <= 9; ++j) {
      e.state.AccumulatedLength[j] = chainages[j - 1] / 0.3048f;
      // About a third of the flows are 0, to exercise the fallback to the row before.
      e.si->OperatingFlowSI[j] = pick(3) == 0 ? 0 : 0.01f * static_cast<float>(j);
    }
    for (int i = 1; i <= n; ++i) {
      // About a quarter of the rows repeat the exact expression used for matching, so they are
      // certain to equal an entered point's chainage; the others may miss one by rounding.
      const float x =
          pick(4) == 0
              ? static_cast<float>(static_cast<double>(e.state.AccumulatedLength[pick(9) + 1]) *
                                   e.si->DistanceFactor)
              : chainages[pick(9)] + static_cast<float>(pick(5));
      t.AnalysisChainage[i] = {0, x, x};
      t.AnalysisLevel[i] = {0, static_cast<float>(pick(50)), static_cast<float>(pick(50))};
      t.AnalysisDescription[i] = Text25(texts[pick(6)]);
      t.AnalysisControlKind[i] = static_cast<std::int16_t>(pick(8));
      // The original row number travels with the row, so two tied rows in the wrong order show up
      // here.
      t.AnalysisControlValue[i] = static_cast<float>(i);
      t.PipeDiameterSICopy[i] = pick(3) == 0 ? 0 : 0.1f * static_cast<float>(pick(5) + 1);
      // Row 1 always has a gradeline, but sorting may put rows without one ahead of it, which
      // covers the case of no earlier gradeline.
      t.HGL[i] = i == 1 || pick(3) != 0 ? 100 - static_cast<float>(pick(40)) : NoGradeline;
      t.HydraulicGradient[i] = 0.001f * static_cast<float>(pick(20));
      t.StaticGradeline[i] = static_cast<float>(i);
      for (int side = 1; side <= 2; ++side) {
        t.ValveDescription[i][side] = texts[pick(6)] + std::to_string(i);
        t.ValveSizeText[i][side] = std::to_string(side);
        t.ValvePresent[i][side] = static_cast<std::int16_t>(pick(2));
        t.AnalysisValveCode[i][side] = static_cast<std::int16_t>(i % 26);
        t.ValveClassText[i][side] = "class " + std::to_string(i);
        t.ValveModelText[i][side] = "model " + std::to_string(i);
        t.StaticClassText[i][side] = "static " + std::to_string(i);
      }
    }
    // The copy must be taken before either sort runs, because both work in place and need the same
    // input.
    const auto expected = std::make_unique<AnalysisTable>(t);
    ExchangeSort(e.state, *e.si, *expected);
    ASSERT_TRUE(SortAnalysisPoints(e.state, *e.si, t).ok()) << n;

    // Whole arrays are compared, so a change to a row beyond n would fail as well.
    EXPECT_EQ(t.AnalysisChainage, expected->AnalysisChainage) << n;
    EXPECT_EQ(t.AnalysisLevel, expected->AnalysisLevel) << n;
    EXPECT_EQ(t.AnalysisDescription, expected->AnalysisDescription) << n;
    EXPECT_EQ(t.AnalysisControlKind, expected->AnalysisControlKind) << n;
    EXPECT_EQ(t.AnalysisControlValue, expected->AnalysisControlValue) << n;
    EXPECT_EQ(t.PipeDiameterSICopy, expected->PipeDiameterSICopy) << n;
    EXPECT_EQ(t.EnteredPointFlow, expected->EnteredPointFlow) << n;
    EXPECT_EQ(t.HGL, expected->HGL) << n;
    EXPECT_EQ(t.HGLDisplay, expected->HGLDisplay) << n;
    EXPECT_EQ(t.StaticGradeline, expected->StaticGradeline) << n;
    EXPECT_EQ(t.HydraulicGradient, expected->HydraulicGradient) << n;
    EXPECT_EQ(t.ValveDescription, expected->ValveDescription) << n;
    EXPECT_EQ(t.ValveSizeText, expected->ValveSizeText) << n;
    EXPECT_EQ(t.ValvePresent, expected->ValvePresent) << n;
    EXPECT_EQ(t.AnalysisValveCode, expected->AnalysisValveCode) << n;
    EXPECT_EQ(t.ValveClassText, expected->ValveClassText) << n;
    EXPECT_EQ(t.ValveModelText, expected->ValveModelText) << n;
    EXPECT_EQ(t.StaticClassText, expected->StaticClassText) << n;
  }
}

}  // namespace
}  // namespace qkiro
