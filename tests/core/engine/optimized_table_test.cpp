/*
 * Copies an analysis table and the SI supply and demand percentages into a separate table and
 * checks which parts arrive. Four source rows are filled while the count in use is three, with
 * values that mostly differ by row and column. The checks then look at three things: copied
 * columns in the rows in use, columns that must keep their initial value, and the fourth row,
 * which must look as it did after construction.
 */
#include "core/engine/optimized_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qkiro {
namespace {

TEST(CopyToOptimizedTable, CopiesTheRowsInUseOfTheShownColumns) {
  auto table = std::make_unique<AnalysisTable>();
  auto si = std::make_unique<SIValues>();
  auto optimized = std::make_unique<OptimizedTable>();
  table->AnalysisPointCount = 3;
  for (int i = 1; i <= 4; ++i) {
    const float f = static_cast<float>(i);
    // "Point 1" has 7 characters, so the 18 blanks fill the text to 25, the width of the blank row
    // expected at the end.
    table->AnalysisDescription[i] = "Point " + std::to_string(i) + std::string(18, ' ');
    table->AnalysisControlKind[i] = static_cast<std::int16_t>(i);
    table->AnalysisControlValue[i] = 10 * f;
    table->StaticGradeline[i] = 100;
    table->HGLDisplay[i] = 90 - f;
    table->HGL[i] = 90 - f;
    si->SupplyDemandPercent[i] = -f;
    table->BurstAirFlow[i][1] = f;
    for (int s = 1; s <= 2; ++s) {
      // Row 2 gets 201 and 202, so a copy that swapped rows or the two columns would fail.
      table->AnalysisChainage[i][s] = 100 * f + static_cast<float>(s);
      table->AnalysisLevel[i][s] = f + static_cast<float>(s);
      table->ValveSizeText[i][s] = "50 mm     ";
      table->AnalysisValveCode[i][s] = static_cast<std::int16_t>(s);
      table->ValveModelText[i][s] = "050TDA16 1     ";
      table->ValveDescription[i][s] = std::string(44, 'd') + static_cast<char>('0' + s);
      table->VelocityCheckText[i][s] = "V < Vc           ";
      table->ValvePresent[i][s] = 1;
      table->ValveClassText[i][s] = std::string(30, 'c');
      table->StaticClassText[i][s] = std::string(30, 's');
    }
  }
  // A count that differs from the source's 3, so the check below proves it is overwritten.
  optimized->AnalysisPointCount = 9;

  CopyToOptimizedTable(*table, *si, *optimized);

  const OptimizedTable& o = *optimized;
  EXPECT_EQ(o.AnalysisPointCount, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(o.AnalysisDescription[i], table->AnalysisDescription[i]);
    EXPECT_EQ(o.AnalysisControlKind[i], i);
    EXPECT_EQ(o.AnalysisControlValue[i], table->AnalysisControlValue[i]);
    EXPECT_EQ(o.StaticGradeline[i], 100);
    EXPECT_EQ(o.HGLDisplay[i], table->HGLDisplay[i]);
    EXPECT_EQ(o.SupplyDemandPercent[i], -static_cast<float>(i)) << "read from the SI array by row";
    // The source holds 89 here for row 1, the same as in HGLDisplay, so finding NoGradeline means
    // that nothing was written to this column.
    EXPECT_EQ(o.HGL[i], NoGradeline) << "the metre gradeline is not copied";
    EXPECT_EQ(o.BurstAirFlow[i][1], 0) << "the air flows are not copied";
    for (int s = 1; s <= 2; ++s) {
      EXPECT_EQ(o.AnalysisChainage[i][s], table->AnalysisChainage[i][s]);
      EXPECT_EQ(o.AnalysisLevel[i][s], table->AnalysisLevel[i][s]);
      EXPECT_EQ(o.ValveSizeText[i][s], table->ValveSizeText[i][s]);
      EXPECT_EQ(o.AnalysisValveCode[i][s], s);
      EXPECT_EQ(o.ValveModelText[i][s], table->ValveModelText[i][s]);
      EXPECT_EQ(o.ValveDescription[i][s], table->ValveDescription[i][s]);
      EXPECT_EQ(o.VelocityCheckText[i][s], table->VelocityCheckText[i][s]);
      EXPECT_EQ(o.ValvePresent[i][s], 1);
      EXPECT_EQ(o.ValveClassText[i][s], table->ValveClassText[i][s]);
      EXPECT_EQ(o.StaticClassText[i][s], table->StaticClassText[i][s]);
    }
  }
  EXPECT_EQ(o.AnalysisDescription[4], std::string(25, ' ')) << "rows beyond the count stay";
  EXPECT_EQ(o.AnalysisControlKind[4], 0);
  EXPECT_EQ(o.ValvePresent[4][1], 0);
}

}  // namespace
}  // namespace qkiro
