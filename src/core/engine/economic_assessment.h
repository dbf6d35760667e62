#pragma once
// The money value of effective de-aeration. A pumping line compares the energy cost of the
// daily demand at the pump's duty point with effective de-aeration against the cost at the
// duty point without it (air pockets add losses and 1 % of the pumped volume is air). A
// gravitation line compares the water-sales income at the entered flow against the income at
// the smaller gravity flow the line carries with its air pockets. Each yearly amount is
// escalated and discounted over the analyses period into present values for five discount
// rates and two escalation rates.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/analysis_table.h"
#include "core/engine/duty_points.h"
#include "core/engine/engine_result.h"
#include "core/engine/grid_alignment.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

// Rows 1..5 are the discount rates DiscountRate - 2 .. DiscountRate + 2 percent. Columns: 1
// with and 2 without effective de-aeration at the entered escalation, 3 and 4 the same at the
// escalation + 2 percent. Entry 0 of each index is unused.
inline constexpr int PresentValueRows = 5;
inline constexpr int PresentValueColumns = 4;
using PresentValueTable =
    std::array<std::array<float, PresentValueColumns + 1>, PresentValueRows + 1>;

inline constexpr const char* NoIntersectionEconomicText =
    "No economic calculations could be performed since the pump and systems curves do not "
    "intersect.";
inline constexpr const char* ZeroDutyPointText =
    "No economic calculations could be performed since the duty point has a zero flow rate or "
    "efficiency.";

// The economic grid of the results window: rows 0 (headings) to 5, columns 0 (discount rate)
// to 4. Columns A to D show PresentValue columns 2, 1, 4 and 3.
struct EconomicGrid {
  static constexpr int Rows = 6;
  static constexpr int Columns = 5;
  std::array<std::array<std::string, Columns>, Rows> text;            // [row][column]
  std::array<int, Columns> columnWidth{915, 1350, 1350, 1350, 1350};  // twips
  std::array<GridAlignment, Columns> columnAlignment{
      GridAlignment::Centre, GridAlignment::RightCentre, GridAlignment::RightCentre,
      GridAlignment::RightCentre, GridAlignment::RightCentre};
  // The heading cells of row 0.
  GridAlignment headingAlignment = GridAlignment::Centre;
  bool headingBold = true;
  int headingRowHeight = 500;  // twips
};

struct EconomicResult {
  // The present values were computed. False for a pumping line without a usable duty point;
  // the present values are then 0 and the grid and saving show them.
  bool computed = false;
  PresentValueTable PresentValue{};

  DutyPoints duty;  // pumping lines
  // Gravitation lines: the entered flow, and 99 % of the gravity flow with air pockets (m³/s).
  float flowWithDeaeration = 0;
  float flowWithoutDeaeration = 0;
  // Yearly energy cost (pumping) or water-sales income (gravitation), in the currency.
  float AnnualAmount = 0;
  float AnnualAmountNoAir = 0;

  EconomicGrid grid;
  std::string savingCaption;                  // lblSaving
  std::string savingFrameCaption;             // fraEnergySaving
  std::string changeCaption;                  // lblChange
  std::array<std::string, 4> legendCaptions;  // lblA to lblD

  // Lines for the end of the theoretic pipeline's comment list.
  std::vector<std::string> comments;
  // The comment file "TempV1.rtf" is to be written again with the whole list, these lines
  // included. Set whenever the assessment ran to its end, with or without present values.
  bool rewriteCommentFile = false;

  Notices notices;  // in order: the duty points' own, then the assessment's
  std::optional<EngineFailure> failure;
  [[nodiscard]] bool ok() const { return !failure.has_value(); }
};

// The economic assessment of the converted line after the new-pipeline analyses of the same
// run (gradeline and slopes in place). Pumping: the duty points, then the air-pocket
// coefficients of the falling and level segments (FlowVelocity, SlopeAngle, CriticalVelocity
// and a VelocityCheckText of "0" or "0.7" for every segment). Gravitation: the gravity flow
// with air pockets, which leaves the table's FrictionFactor, SlopeAngle and VelocityCheckText
// as it says. Without a usable duty point (no intersection, or a duty flow or efficiency of 0)
// no present value is computed and the message says why. An input the computation cannot take
// (zero diameter, unknown volume unit, amounts beyond single range) is returned as a failure.
[[nodiscard]] EconomicResult CalculateEconomicAnalysis(const ProjectState& state,
                                                       const SIValues& si, AnalysisTable& table);

}  // namespace qkiro
