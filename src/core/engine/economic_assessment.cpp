/*
 * Turns two operating states of a pipeline, with air removed and with air pockets left in, into
 * yearly amounts of money and their present values. A pumping line is costed from the energy used
 * at its duty points, any other line from the water its flow can sell. Both branches report into
 * one shared result, first the yearly amount and then the present values built on it, with comment
 * lines added along the way. The grid and the saving are filled last, from the finished present
 * values. A failure ends the run before that step, while a pumping line without usable duty points
 * only adds a notice and ends with a grid of zeros.
 */
#include "core/engine/economic_assessment.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/engine/air_removal.h"
#include "core/engine/gravity_flow_with_air.h"
#include "core/engine/single.h"
#include "core/model/message_titles.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::StoreSingle;

constexpr double kPi = 3.14159265359;
// Share of the pumped volume that is water when air pockets stay in the line.
constexpr double kWaterShare = 0.99;
// The high escalation lies this many percent above the entered one.
constexpr double kHighEscalation = 2;
constexpr const char* kCurrencyPattern = "###,###,###,###,##0";

constexpr const char* kOutOfRange =
    "The economic assessment cannot be calculated: the amounts are out of range.";

// Beyond the single range a result becomes an infinity, never an undefined conversion.
float Single(double value) { return engine_detail::RoundToSingle(value); }

std::string General(float value) { return text::GeneralText(value); }

// Serves one calculation: it keeps references to the caller's objects and writes straight into the
// result and the table, so those must outlive it. The steps that return bool give false only after
// a failure has been recorded, and their callers then stop at once.
class Assessment {
 public:
  Assessment(const ProjectState& state, const SIValues& si, AnalysisTable& table,
             EconomicResult& result)
      : state_(state), si_(si), table_(table), result_(result) {}

  void Run() {
    Add(" ");
    Add("ECONOMIC ANALYSIS CALCULATIONS");
    if (Is(state_.SystemType, SystemKind::Pumping)) {
      if (!Pumping()) return;
    } else if (!Gravitation()) {
      return;
    }
    FillGridAndSaving();
    // Reached also when a pumping line has no usable duty point, but not after a failure.
    result_.rewriteCommentFile = true;
  }

 private:
  void Add(std::string line) { result_.comments.push_back(std::move(line)); }
  // Only records the failure; the calling method must still return false itself.
  void Fail(std::string text) { result_.failure = EngineFailure{std::move(text)}; }

  // Fills columns (1 with, 2 without de-aeration) and the same at high escalation with the
  // present values of the yearly amount. False when an amount goes beyond single range.
  bool PresentValues(float annual, int column, int highColumn) {
    const double escalation = state_.EscalationRate;
    for (int k = 1; k <= PresentValueRows; ++k) {
      // Row 3 holds the entered rate, with lower rates above it and higher ones below: an entered
      // 8% gives 6% in row 1, 7% in row 2 and 8% in row 3. FillGridAndSaving repeats this formula
      // for its row labels and takes the saving from row 3, so the three places must change
      // together.
      const double discount = static_cast<double>(state_.DiscountRate) - 3 + k;
      auto& row = result_.PresentValue[static_cast<std::size_t>(k)];
      if (!PresentValue(annual, escalation, discount, row[static_cast<std::size_t>(column)]) ||
          !PresentValue(annual, escalation + kHighEscalation, discount,
                        row[static_cast<std::size_t>(highColumn)])) {
        Fail(kOutOfRange);
        return false;
      }
    }
    return true;
  }

  // Each year's amount escalated and discounted once per year from the first year on, summed
  // in year order.
  bool PresentValue(float annual, double escalation, double discount, float& value) const {
    // For 1000 a year at 5% escalation and 10% discount, year 1 adds 1050 / 1.1 = 954.55 and year
    // 2 adds 1102.50 / 1.21 = 911.16, together 1865.70. The escalated amount, the discounted
    // amount and the running sum are each stored as a single, so joining the two powers into one
    // factor could change the last digits. A period of 0 years gives 0 and counts as success.
    float sum = 0;
    for (int year = 1; year <= state_.EconomicPeriod; ++year) {
      float escalated = 0;
      float discounted = 0;
      if (!StoreSingle(escalated, annual * std::pow(1 + escalation / 100, year)) ||
          !StoreSingle(discounted, escalated / std::pow(1 + discount / 100, year)) ||
          !StoreSingle(sum, static_cast<double>(sum) + discounted)) {
        return false;
      }
    }
    // Written only once the whole sum is in range, so a failed call leaves the table entry as it
    // was.
    value = sum;
    return true;
  }

  bool Pumping() {
    result_.duty = DutyPoints{};
    EngineResult duty = CalculateDutyPoints(state_, si_, table_, result_.duty);
    // Taken over before the failure check, and by replacing the list, so notices of this class can
    // only be added after this line.
    result_.notices = std::move(duty.notices);
    if (!duty.ok()) {
      result_.failure = std::move(duty.failure);
      return false;
    }
    const DutyPoints& d = result_.duty;
    // The flag is set when either curve misses the pump curve. One duty point alone is not costed,
    // because the saving compares the two.
    if (d.NoIntersection) {
      Notify(NoIntersectionEconomicText);
      return true;
    }
    // Flow and efficiency are divisors in Cost. The negated comparisons also turn away a NaN,
    // which a plain <= 0 test would let through.
    if (!(d.DutyFlow > 0) || !(d.DutyEfficiency > 0) || !(d.DutyFlowNoAir > 0) ||
        !(d.DutyEfficiencyNoAir > 0)) {
      Notify(ZeroDutyPointText);
      return true;
    }

    // Reports the check at the operating flow only. The duty points above already include the
    // pocket losses, decided anew for each trial flow, so the costs below do not depend on this
    // table.
    AirPocketCoefficients();

    float dailyDemand = 0;
    // Cubic metres per day: 0.05 m³/s over 20 pumping hours is 0.05 × 20 × 3600 = 3600 m³.
    if (!StoreSingle(dailyDemand, static_cast<double>(state_.OperatingFlowRate) * si_.FlowFactor *
                                      state_.PumpingHours * 3600)) {
      Fail(kOutOfRange);
      return false;
    }
    const std::string flowUnit = text::Trim(FlowUnits().Text(state_.FlowRateUnit));

    Add(" ");
    Add("DUTY POINT - With effective de-aeration");
    DutyPointLines(d.DutyHead, d.DutyFlow, d.DutyEfficiency, dailyDemand, flowUnit);
    // Cost must come first: it sets the yearly amount that PresentValues then reads, and the ||
    // keeps that order.
    if (!Cost(d.DutyFlow, d.DutyHead, d.DutyEfficiency, dailyDemand, 1, result_.AnnualAmount) ||
        !PresentValues(result_.AnnualAmount, 1, 3)) {
      return false;
    }

    Add(" ");
    Add("DUTY POINT - Without effective de-aeration");
    DutyPointLines(d.DutyHeadNoAir, d.DutyFlowNoAir, d.DutyEfficiencyNoAir, dailyDemand, flowUnit);
    Add("Assume 1% air for uneffectively dearated system i.e. pumping 1% air instead of water "
        "which");
    Add("will result in longer pumping hours");
    // The same demand at a water share of 0.99 takes about 1% more hours, on top of the different
    // duty point.
    if (!Cost(d.DutyFlowNoAir, d.DutyHeadNoAir, d.DutyEfficiencyNoAir, dailyDemand, kWaterShare,
              result_.AnnualAmountNoAir) ||
        !PresentValues(result_.AnnualAmountNoAir, 2, 4)) {
      return false;
    }
    result_.computed = true;
    return true;
  }

  void Notify(const char* text) {
    result_.notices.push_back(Notice{EconomicNoticeTitle, text, NoticeIcon::Warning});
  }

  // The extra loss coefficient of each segment at the operating flow, with the table of the
  // falling and level segments.
  void AirPocketCoefficients() {
    static const std::string kNoPocket = text::FixedWidth("0", VelocityCheckTextWidth);
    static const std::string kPocket = text::FixedWidth("0.7", VelocityCheckTextWidth);
    Add("Number      Slope       Velocity    Critical velocity ");
    for (int i = 1; i <= state_.PointCount - 1; ++i) {
      const auto s = static_cast<std::size_t>(i);
      const float slope = table_.SegmentSlope[s];
      // Rising segments, and a slope that is NaN, get no pocket; their velocity, angle and
      // critical velocity entries keep their former values.
      if (!(slope <= 0)) {
        table_.VelocityCheckText[s][1] = kNoPocket;
        continue;
      }
      const double radius = static_cast<double>(si_.PipeDiameterSI[s]) / 2;
      // The division needs no check of its own: CalculateDutyPoints has already failed the run if
      // a segment's diameter is not above zero.
      table_.FlowVelocity[s] = Single(si_.OperatingFlowSI[s] / (radius * radius * kPi));
      table_.SlopeAngle[s] = Single(SlopeAngleDegrees(slope));
      table_.CriticalVelocity[s] =
          Single(CriticalVelocityFor(si_.PipeDiameterSI[s], table_.SlopeAngle[s]));
      // A flow exactly at the critical velocity keeps no pocket, the same strict comparison as in
      // SystemLine::AirPocket.
      table_.VelocityCheckText[s][1] =
          table_.CriticalVelocity[s] > table_.FlowVelocity[s] ? kPocket : kNoPocket;
      Add(text::Format(i, "0") + "   " + General(slope) + "   " + General(table_.FlowVelocity[s]) +
          "   " + General(table_.CriticalVelocity[s]) + "   " + table_.VelocityCheckText[s][1]);
    }
  }

  void DutyPointLines(float head, float flow, float efficiency, float dailyDemand,
                      const std::string& flowUnit) {
    Add("Pumphead : " + General(head) + " m");
    Add("Pump flow : " + General(flow) + "m³/s");
    Add("Pump efficiency : " + General(efficiency) + "%");
    Add("Entered operating flow rate : " + text::ShortestText(state_.OperatingFlowRate) + " " +
        flowUnit);
    Add("Entered number of pumping hours : " + text::ShortestText(state_.PumpingHours) +
        " hours/day");
    Add("Demand per day: " + text::Format(dailyDemand, "###000.000") + " m³/day");
  }

  // The yearly energy cost of pumping the daily demand at a duty point, of whose flow the
  // share `water` is water. Adds the required-hours and power lines.
  bool Cost(float flow, float head, float efficiency, float dailyDemand, double water,
            float& annual) {
    float hours = 0;
    float power = 0;
    // With 3600 m³ a day, 0.05 m³/s, 40 m, 70% and a water share of 1, the hours are 3600 / 180 =
    // 20 and the power is 19620 / 700 = 28.03 kW. The year then takes 28.03 × 20 × 365 kWh, times
    // the energy cost. The hours are not capped at 24.
    if (!StoreSingle(hours, dailyDemand / (water * flow * 3600)) ||
        !StoreSingle(power, 9.81 * 1000 * flow * head / (efficiency / 100.0 * 1000)) ||
        !StoreSingle(annual, static_cast<double>(power) * hours * state_.EnergyCost * 365)) {
      Fail(kOutOfRange);
      return false;
    }
    Add("Number of pumping hours required to supply daily demand : " +
        text::Format(hours, "###00.000") + " hours/day");
    Add("Power required : " + text::Format(power, "###0.00") + " kW");
    return true;
  }

  bool Income(float flow, double cubicMetresPerUnit, float& annual) {
    // The flow is taken to run all day, all year: 0.01 m³/s is 315,360 m³ a year, which at 1000 m³
    // per unit sells 315.36 units. Gravitation makes sure beforehand that the divisor is above
    // zero.
    if (!StoreSingle(annual, static_cast<double>(flow) * 3600 * 24 * 365 * state_.WaterSalesProfit /
                                 cubicMetresPerUnit)) {
      Fail(kOutOfRange);
      return false;
    }
    return true;
  }

  bool Gravitation() {
    const std::optional<double> perUnit = VolumeUnits().Factor(state_.WaterVolumeUnit);
    if (!perUnit || !(*perUnit > 0)) {
      Fail(
          "The economic assessment cannot be calculated: the volume unit of the water-sales "
          "profit is not known.");
      return false;
    }
    const float entered = table_.EnteredPointFlow[1];
    result_.flowWithDeaeration = entered;
    Add(" ");
    Add("Economic Analyses Calculations ");
    Add("With effective de-aeration");
    Add("flow rate : " + General(entered) + " m³/s");
    if (!Income(entered, *perUnit, result_.AnnualAmount) ||
        !PresentValues(result_.AnnualAmount, 1, 3)) {
      return false;
    }

    const GravityFlowResult gravity = SolveGravityFlowWithAir(state_, si_, table_);
    if (!gravity.ok()) {
      result_.failure = gravity.failure;
      return false;
    }
    // Here the 1% of air comes off the flow itself, so 0.1 m³/s counts as 0.099 m³/s of water
    // sold; Cost instead lengthens the pumping hours by the same share.
    const float withPockets = Single(kWaterShare * gravity.flow);
    result_.flowWithoutDeaeration = withPockets;
    Add(" ");
    Add("Without effective de-aeration");
    Add("flow rate : " + General(withPockets) + " m³/s");
    if (!Income(withPockets, *perUnit, result_.AnnualAmountNoAir) ||
        !PresentValues(result_.AnnualAmountNoAir, 2, 4)) {
      return false;
    }
    // Set only when both cases are complete, since FillGridAndSaving clears the present values
    // without it.
    result_.computed = true;
    return true;
  }

  std::string Money(float value) const { return currency_ + text::Format(value, kCurrencyPattern); }

  // Grid, saving and legend from the present values, zero when none were computed.
  void FillGridAndSaving() {
    if (!result_.computed) result_.PresentValue = PresentValueTable{};
    const PresentValueTable& pv = result_.PresentValue;
    EconomicGrid& grid = result_.grid;
    grid.text[0] = {"Discount rate", "User escalation (A)", "User escalation (B)",
                    "High escalation (C)", "High escalation (D)"};
    for (int k = 1; k <= PresentValueRows; ++k) {
      const auto r = static_cast<std::size_t>(k);
      auto& row = grid.text[r];
      row[0] = text::ShortestText(static_cast<double>(state_.DiscountRate) - 3 + k) + "%";
      // The grid shows the case without de-aeration first, while the present values hold it
      // second, hence the column order 2, 1, 4, 3. The letters A to D in the headings and legend
      // follow the grid's order.
      row[1] = Money(pv[r][2]);
      row[2] = Money(pv[r][1]);
      row[3] = Money(pv[r][4]);
      row[4] = Money(pv[r][3]);
    }

    // The saving uses row 3, the entered discount rate, and columns 1 and 2, the entered
    // escalation; the high escalation does not enter it.
    const bool pumping = Is(state_.SystemType, SystemKind::Pumping);
    // Pumping saves the extra energy cost; gravitation loses water-sales income.
    const float saving = pumping ? Single(static_cast<double>(pv[3][2]) - pv[3][1])
                                 : Single(static_cast<double>(pv[3][1]) - pv[3][2]);
    result_.savingCaption = Money(saving);
    if (pumping) {
      result_.savingFrameCaption = "Estimated saving";
      result_.changeCaption = "The estimated saving in energy cost is:";
      result_.legendCaptions = {
          "(A) Cost without effective de-aeration", "(B) Cost with effective de-aeration",
          "(C) Cost without effective de-aeration", "(D) Cost with effective de-aeration"};
    } else {
      result_.savingFrameCaption = "Estimated water sale loss";
      result_.changeCaption = "The estimated loss in water sales income:";
      result_.legendCaptions = {
          "(A) Income without effective de-aeration", "(B) Income with effective de-aeration",
          "(C) Income without effective de-aeration", "(D) Income with effective de-aeration"};
    }
  }

  const ProjectState& state_;
  const SIValues& si_;
  AnalysisTable& table_;
  EconomicResult& result_;
  // Initialised from state_, so it has to stay declared after that member.
  const std::string currency_ = state_.CurrencyDollar == 0 ? "R" : "$";
};

}  // namespace

// For a pumping line the table must already hold what CalculateDutyPoints reads, and its
// velocity-check entries are overwritten here. Callers should look at the failure first, as
// amounts computed before it stay in the result.
EconomicResult CalculateEconomicAnalysis(const ProjectState& state, const SIValues& si,
                                         AnalysisTable& table) {
  EconomicResult result;
  Assessment(state, si, table, result).Run();
  return result;
}

}  // namespace qkiro
