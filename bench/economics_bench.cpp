// The economic assessment on the largest profile: the duty points and present values of a
// pumping line, and the gravity flow with air pockets of a gravitation line whose pressure-head
// lowering runs hundreds of thousands of steps.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bench_profiles.h"
#include "core/engine/duty_points.h"
#include "core/engine/economic_assessment.h"
#include "core/engine/gravity_flow_with_air.h"
#include "core/engine/si_conversion.h"

namespace {

using namespace qkiro;
using bench::Require;
using Engine = bench::Workspace;

// The undulating line with economic data: 20 years, 5 % discount, 6 % escalation.
void FillLine(ProjectState& state, float start, float slope, float bump) {
  bench::FillUndulatingLine(state, start, slope, bump);
  state.EconomicPeriod = 20;
  state.EscalationRate = 6;
  state.DiscountRate = 5;
  state.PumpingHours = 16;
  state.EnergyCost = 0.8f;
  state.WaterSalesProfit = 2.5f;
  state.WaterVolumeUnit = 1;
}

// Converts, computes the gradeline and the slopes as the slopes analysis leaves them.
void Prepare(Engine& e) {
  Require(ConvertInputsToSI(e.state, *e.si, *e.table, *e.optimized).ok());
  Require(CalculateHydraulicGradeline(e.state, *e.si, *e.table, *e.gradeline).ok());
  for (int i = 1; i < e.state.PointCount; ++i) {
    const double dx =
        static_cast<double>(e.table->AnalysisChainage[i + 1][1]) - e.table->AnalysisChainage[i][1];
    const double dz =
        static_cast<double>(e.table->AnalysisLevel[i + 1][1]) - e.table->AnalysisLevel[i][1];
    e.table->SegmentSlope[i] = static_cast<float>(dz / dx);
  }
}

// A pumping line rising 0.6 m per 100 m with high points, and a pump whose curve crosses the
// system curve near 1300 m³/h: its heads are the line's own at 1300 m³/h, falling by 1.5 times
// the line's rise on either side. In a 400 mm pipe the falling segments keep air pockets
// below about 300 m³/h; in a 1200 mm pipe at every flow of the pump curve.
Engine PumpingLine(float diameter) {
  Engine e;
  e.state.SystemType = Stored(SystemKind::Pumping);
  FillLine(e.state, 100, 0.006f, 80);
  for (int i = 1; i <= MaxProfilePoints; ++i) e.state.PipeDiameter[i] = diameter;
  e.state.ControlPointKind[1] = Stored(ControlKind::Pumpstation);
  e.state.ControlPointKind[MaxProfilePoints] = Stored(ControlKind::Reservoir);
  e.state.ControlPointValue[MaxProfilePoints] = 170;
  e.state.PumpFlowUnit = 0;  // m³/h
  e.state.PumpHeadUnit = 0;
  for (int j = 1; j <= PumpPointCount; ++j)
    e.state.PumpFlow[j] = 400.0f * static_cast<float>(j - 1);
  const float efficiencies[] = {40, 60, 75, 80, 75, 65};
  for (int j = 1; j <= PumpPointCount; ++j) e.state.PumpEfficiency[j] = efficiencies[j - 1];
  Prepare(e);

  auto probe = std::make_unique<DutyPoints>();
  Require(CalculateDutyPoints(e.state, *e.si, *e.table, *probe).ok());
  const auto head = [&probe](float flow) {  // m³/h, the system head at the nearest trial flow
    const int k = std::max(1, static_cast<int>(std::lround(flow / 2000 * SystemCurveSampleCount)));
    return probe->SystemCurveHead[static_cast<std::size_t>(k)];
  };
  const float crossing = head(1300);
  for (int j = 1; j <= PumpPointCount; ++j) {
    const float q = e.state.PumpFlow[j];
    e.state.PumpHead[j] = crossing - 1.5f * (head(q) - crossing);
  }
  return e;
}

// A gravitation line from a reservoir at 500 m down to one at 250 m; a bump of 70 m lifts its
// high points to about 0.3 m below the start water, so the lowering runs from the bracket's
// flow down to where the losses up to them stay below 0.7 m.
Engine GravitationLine() {
  Engine e;
  e.state.SystemType = Stored(SystemKind::Gravitation);
  FillLine(e.state, 480, -0.03f, 0);
  e.state.InvertLevel[19] = 499.7f;
  e.state.ControlPointKind[1] = Stored(ControlKind::Reservoir);
  e.state.ControlPointValue[1] = 500;
  e.state.ControlPointKind[MaxProfilePoints] = Stored(ControlKind::Reservoir);
  e.state.ControlPointValue[MaxProfilePoints] = 250;
  Prepare(e);
  return e;
}

void BM_PumpingAssessment400(benchmark::State& s) {
  Engine e = PumpingLine(static_cast<float>(s.range(0)));
  for (auto _ : s) {
    const EconomicResult result = CalculateEconomicAnalysis(e.state, *e.si, *e.table);
    Require(result.ok() && result.computed);
    benchmark::DoNotOptimize(result.PresentValue[3][1]);
  }
  const EconomicResult result = CalculateEconomicAnalysis(e.state, *e.si, *e.table);
  s.counters["duty_flow_m3h"] = result.duty.DutyFlow * 3600;
  s.counters["duty_flow_no_air_m3h"] = result.duty.DutyFlowNoAir * 3600;
}
BENCHMARK(BM_PumpingAssessment400)->Arg(400)->Arg(1200)->Unit(benchmark::kMillisecond);

void BM_DutyPoints400(benchmark::State& s) {
  Engine e = PumpingLine(static_cast<float>(s.range(0)));
  auto duty = std::make_unique<DutyPoints>();
  for (auto _ : s) {
    Require(CalculateDutyPoints(e.state, *e.si, *e.table, *duty).ok());
    benchmark::DoNotOptimize(duty->DutyFlow);
  }
}
BENCHMARK(BM_DutyPoints400)->Arg(400)->Arg(1200)->Unit(benchmark::kMillisecond);

void BM_GravitationAssessment400(benchmark::State& s) {
  Engine e = GravitationLine();
  for (auto _ : s) {
    const EconomicResult result = CalculateEconomicAnalysis(e.state, *e.si, *e.table);
    Require(result.ok() && result.computed);
    benchmark::DoNotOptimize(result.PresentValue[3][2]);
  }
  const GravityFlowResult gravity = SolveGravityFlowWithAir(e.state, *e.si, *e.table);
  s.counters["lowering_steps"] = gravity.loweringSteps;
  s.counters["flow_m3s"] = gravity.flow;
}
BENCHMARK(BM_GravitationAssessment400)->Unit(benchmark::kMillisecond);

// The same lowering one step after another, and a check that both end on the same step.
void BM_GravityLoweringStepByStep400(benchmark::State& s) {
  Engine e = GravitationLine();
  const GravityFlowResult search = SolveGravityFlowWithAir(e.state, *e.si, *e.table);
  for (auto _ : s) {
    const GravityFlowResult stepwise =
        SolveGravityFlowWithAir(e.state, *e.si, *e.table, GravityLowering::StepByStep);
    Require(stepwise.ok() && stepwise.loweringSteps == search.loweringSteps &&
            stepwise.flow == search.flow);
    benchmark::DoNotOptimize(stepwise.flow);
  }
  s.counters["lowering_steps"] = search.loweringSteps;
}
BENCHMARK(BM_GravityLoweringStepByStep400)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
