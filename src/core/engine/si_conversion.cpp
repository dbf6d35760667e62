/*
 * Turns the entered project values into SI values and fills the first rows of the analysis table
 * from them. ConvertInputsToSI checks the point count, clears the rows and converts the allowable
 * vacuum, then hands over to Converter, whose steps share the project state, the SI values and
 * both tables. Order matters: flows need the percentages, points need the length factors, and the
 * end level needs the converted points. A unit without a conversion is no failure; the value it
 * would have set stays as it was.
 */
#include "core/engine/si_conversion.h"

#include <array>
#include <optional>
#include <string>

#include "core/engine/single.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::StoreSingle;

// Rows the conversion clears at its start: the profile's capacity, not the table's.
constexpr int kClearedRows = MaxProfilePoints;

EngineResult Failed(std::string text) { return EngineResult{{}, EngineFailure{std::move(text)}}; }

std::string PointText(const char* what, int point) {
  return std::string(what) + " of point " + text::Format(point, "0") +
         " is too large to be converted to SI units.";
}

// The guarded steps of the conversion, in order. A step returns false when a value does not
// fit a single; what it wrote before that stays.
class Converter {
 public:
  // The point count is read once here and bounds the loops of the steps, so it must already be
  // known to lie within the profile's capacity.
  Converter(ProjectState& state, SIValues& si, AnalysisTable& table, OptimizedTable& optimized)
      : state_(state), si_(si), table_(table), optimized_(optimized), n_(state.PointCount) {}

  // The first failure resumes at the filling-velocity factor, so the factors are set even when
  // the flows are lost; a second one ends the conversion.
  bool Run() {
    using Step = bool (Converter::*)();
    // Two orders are fixed by data: SupplyDemand before FlowAlongTheLine, and LengthFactors before
    // Points before EndLevel.
    constexpr std::array<Step, 9> steps{
        &Converter::SupplyDemand, &Converter::FlowAlongTheLine, &Converter::FillVelocityFactor,
        &Converter::Roughness,    &Converter::LengthFactors,    &Converter::Diameters,
        &Converter::Points,       &Converter::EndLevel,         &Converter::PumpFactors,
    };
    constexpr std::size_t resumeAt = 2;
    bool recovered = false;
    // The loop has no increment because a failure moves k back or ahead. If SupplyDemand fails at
    // 0, k jumps to 2, the flows are skipped and the run can still succeed. If Points fails at 6,
    // steps 2 to 5 run again, Points meets the same value and the run ends with its text.
    for (std::size_t k = 0; k < steps.size();) {
      if ((this->*steps[k])()) {
        ++k;
      } else if (recovered) {
        return false;
      } else {
        recovered = true;
        k = resumeAt;
      }
    }
    return true;
  }

  // Meaningful only after Run has returned false: a failure that was recovered from also leaves
  // its text here.
  const std::string& failure() const { return failure_; }

 private:
  bool Fail(std::string text) {
    failure_ = std::move(text);
    return false;
  }

  bool SupplyDemand() {
    for (int i = 1; i <= n_ - 1; ++i) {
      const bool supplyDemand = Is(state_.ControlPointKind[i], ControlKind::SupplyDemand);
      if (!StoreSingle(si_.SupplyDemandPercent[i],
                       supplyDemand ? state_.ControlPointValue[i] : 0.0)) {
        return Fail(PointText("The supply or demand", i));
      }
    }
    // The last point has no segment after it, so its percentage is 0 whatever its control kind.
    // With a single point the loop above does nothing and this is the only entry set.
    si_.SupplyDemandPercent[n_] = 0;
    return true;
  }

  // Sums the flow from point to point in the entered unit, then converts each sum. With 100 at
  // point 1 and -20 % at point 2, point 2 carries 100 + 100 * -20 / 100 = 80 and has the ratio
  // 0.8. Percentages refer to the operating flow, not to the flow arriving at the point.
  bool FlowAlongTheLine() {
    const double q = state_.OperatingFlowRate;
    if (!StoreSingle(si_.PointFlowDisplay[1], q)) return Fail(PointText("The flow", 1));
    si_.FlowRatio[1] = 1;
    for (int i = 2; i <= n_; ++i) {
      const double percent = si_.SupplyDemandPercent[i];
      if (!StoreSingle(si_.PointFlowDisplay[i], si_.PointFlowDisplay[i - 1] + q * percent / 100) ||
          !StoreSingle(si_.FlowRatio[i], si_.FlowRatio[i - 1] + percent / 100)) {
        return Fail(PointText("The flow", i));
      }
    }
    // The ratios are complete by now even for a zero flow, since they do not depend on q. The SI
    // flows, the flow factor and the entered point flows are left untouched in that case.
    if (!(q > 0)) return true;
    const UnitList units = FlowUnits();
    const std::optional<double> factor = units.Factor(state_.FlowRateUnit);
    if (!factor) return true;
    for (int i = 1; i <= n_; ++i) {
      // Dereferencing the result relies on the check above that the flow unit has a factor.
      if (!StoreSingle(si_.OperatingFlowSI[i],
                       *units.ToSI(state_.FlowRateUnit, si_.PointFlowDisplay[i]))) {
        return Fail(PointText("The flow", i));
      }
      si_.FlowFactor = static_cast<float>(*factor);
      table_.EnteredPointFlow[i] = si_.OperatingFlowSI[i];
    }
    return true;
  }

  bool FillVelocityFactor() {
    if (auto factor = VelocityUnits().Factor(state_.FillingVelocityUnit)) {
      si_.FillVelocityFactor = static_cast<float>(*factor);
    }
    return true;
  }

  bool Roughness() {
    if (auto roughness = SmallLengthUnits().ToSI(state_.RoughnessUnit, state_.Roughness)) {
      if (!StoreSingle(si_.RoughnessSI, *roughness)) {
        return Fail("The pipe roughness cannot be converted to SI units.");
      }
    }
    return true;
  }

  bool LengthFactors() {
    const UnitList lengths = ProfileLengthUnits();
    if (auto f = lengths.Factor(state_.DistanceUnit)) si_.DistanceFactor = static_cast<float>(*f);
    if (auto f = lengths.Factor(state_.LevelUnit)) si_.LevelFactor = static_cast<float>(*f);
    if (auto f = lengths.Factor(state_.ReleaseDistanceUnit)) {
      si_.ReleaseDistanceFactor = static_cast<float>(*f);
    }
    return true;
  }

  bool Diameters() {
    const UnitList diameters = DiameterUnits();
    for (int i = 1; i <= n_; ++i) {
      if (auto d = diameters.ToSI(state_.DiameterUnit, state_.PipeDiameter[i])) {
        if (!StoreSingle(si_.PipeDiameterSI[i], *d)) return Fail(PointText("The diameter", i));
      }
      table_.PipeDiameterSICopy[i] = si_.PipeDiameterSI[i];
    }
    // Rows added to the table later find 0 here and take the diameter of the row before them,
    // never one left by an earlier run.
    for (int i = n_ + 1; i <= MaxAnalysisPoints; ++i) table_.PipeDiameterSICopy[i] = 0;
    return true;
  }

  bool Points() {
    // The factors come from LengthFactors. Held as double, they make the products below double,
    // and StoreSingle narrows them once.
    const double distanceFactor = si_.DistanceFactor;
    const double levelFactor = si_.LevelFactor;
    for (int i = 1; i <= n_; ++i) {
      table_.AnalysisDescription[i] =
          text::FixedWidth(state_.PointDescription[i], AnalysisDescriptionWidth);
      optimized_.AnalysisDescription[i] = table_.AnalysisDescription[i];

      float chainage = 0;
      float level = 0;
      if (!StoreSingle(chainage, state_.AccumulatedLength[i] * distanceFactor)) {
        return Fail(PointText("The accumulated length", i));
      }
      // Entry 0 is unused; sides 1 and 2 start out equal at each profile point.
      table_.AnalysisChainage[i] = {0, chainage, chainage};
      si_.ProfileChainageSI[i] = {0, chainage, chainage};
      if (!StoreSingle(level, state_.InvertLevel[i] * levelFactor)) {
        return Fail(PointText("The invert level", i));
      }
      table_.AnalysisLevel[i] = {0, level, level};
      si_.ProfileLevelSI[i] = {0, level, level};

      const std::int16_t kind = state_.ControlPointKind[i];
      table_.AnalysisControlKind[i] = kind;
      // A reference, because the reservoir case writes its default level back into the project
      // state.
      float& value = state_.ControlPointValue[i];
      switch (KindOf(kind)) {
        case ControlKind::Drainage:
        case ControlKind::IsolatingDrainage:
          if (auto d = DiameterUnits().ToSI(state_.DiameterUnit, value)) {
            if (!StoreSingle(table_.AnalysisControlValue[i], *d)) {
              return Fail(PointText("The drainage valve diameter", i));
            }
          }
          break;
        case ControlKind::SupplyDemand:
          if (!StoreSingle(table_.AnalysisControlValue[i], value)) {
            return Fail(PointText("The supply or demand", i));
          }
          break;
        case ControlKind::Reservoir:
          // An empty reservoir level becomes the invert level plus 1 in the entered level unit,
          // before scaling: an invert of 120 ft gives 121 ft, stored in the table as about 36.88
          // m. EndLevel later reads the filled-in value.
          if (value == EmptyControlValue &&
              !StoreSingle(value, static_cast<double>(state_.InvertLevel[i]) + 1)) {
            return Fail(PointText("The reservoir level", i));
          }
          if (!StoreSingle(table_.AnalysisControlValue[i], value * levelFactor)) {
            return Fail(PointText("The reservoir level", i));
          }
          break;
        default:
          table_.AnalysisControlValue[i] = 0;
          break;
      }
    }
    return true;
  }

  bool EndLevel() {
    switch (KindOf(state_.ControlPointKind[n_])) {
      case ControlKind::Isolating:
      case ControlKind::IsolatingDrainage:
      case ControlKind::NonReturn:
      case ControlKind::Pumpstation:
        si_.SystemEndLevel = table_.AnalysisLevel[n_][1];
        break;
      case ControlKind::Reservoir:
        // The project state still holds the reservoir level in the entered unit, so it is scaled
        // here as in Points.
        if (!StoreSingle(si_.SystemEndLevel,
                         static_cast<double>(si_.LevelFactor) * state_.ControlPointValue[n_])) {
          return Fail(PointText("The reservoir level", n_));
        }
        break;
      default:
        break;
    }
    return true;
  }

  bool PumpFactors() {
    if (!Is(state_.SystemType, SystemKind::Pumping)) return true;
    if (auto f = HeadUnits().Factor(state_.PumpHeadUnit)) {
      si_.PumpHeadFactor = static_cast<float>(*f);
    }
    if (auto f = PumpFlowUnits().Factor(state_.PumpFlowUnit)) {
      si_.PumpFlowFactor = static_cast<float>(*f);
    }
    return true;
  }

  ProjectState& state_;
  SIValues& si_;
  AnalysisTable& table_;
  OptimizedTable& optimized_;
  int n_;
  std::string failure_;
};

}  // namespace

EngineResult ConvertInputsToSI(ProjectState& state, SIValues& si, AnalysisTable& table,
                               OptimizedTable& optimized) {
  // Must come first: the steps index the arrays by this count and read point 1 and the last point
  // without further checks.
  if (state.PointCount < 1 || state.PointCount > MaxProfilePoints) {
    return Failed("The profile must hold from 1 to 400 points.");
  }

  const std::string blank(AnalysisDescriptionWidth, ' ');
  // Clearing the full profile capacity, not just the current count, keeps rows of an earlier,
  // longer profile from showing up behind a shorter one.
  for (int i = 1; i <= kClearedRows; ++i) {
    table.AnalysisDescription[i] = blank;
    table.AnalysisChainage[i] = {};
    table.AnalysisLevel[i] = {};
    si.ProfileChainageSI[i] = {};
    si.ProfileLevelSI[i] = {};
    table.AnalysisControlKind[i] = Stored(ControlKind::Nothing);
    optimized.AnalysisControlKind[i] = Stored(ControlKind::Nothing);
  }

  // Converted outside the step sequence, so a failure here ends the conversion at once, with the
  // rows already cleared and no resumption.
  if (auto vacuum = PressureUnits().ToSI(state.DifferentialPressureUnit,
                                         state.AllowableDifferentialPressure)) {
    if (!StoreSingle(si.AllowableVacuum, *vacuum)) {
      return Failed("The allowable differential pressure cannot be converted to bar.");
    }
  }

  Converter converter(state, si, table, optimized);
  if (!converter.Run()) return Failed(converter.failure());
  return {};
}

}  // namespace qkiro
