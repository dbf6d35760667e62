/*
 * Sizes the air valve and the collector dimensions A, B and C of a deep well from the window's
 * boxes and lists. AnalyseDeepWell first refuses text that is no number, then copies the boxes
 * into the working variables, checks lists, ranges and levels, and converts to metres. The
 * free-fall flow picks a starting row of the valve ladder, and the rows are walked upwards until
 * the collector length fits. The outcome is a fill for the window, or a notice with the box to
 * blame. One Singles object gathers overflow across the whole run, so it is tested at two points
 * instead of after each step.
 */
#include "core/deepwell/deep_well_sizing.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/model/message_titles.h"
#include "core/model/pipeline_project.h"
#include "core/model/units.h"
#include "core/text/box_number.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

constexpr ProjectWindow kDeepWell = ProjectWindow::DeepWell;
constexpr double kPi = 3.14159265359;
// Rows count from 1, so row r sits at index r - 1 of a ladder; row 10 has no valve data and must
// not be used as an index.
constexpr int kLadderRows = 10;
constexpr int kSpecialRow = 10;

// One valve size of the ladders: its air-flow limit (l/s), the cubic of its release capacity
// (l/s at p bar) and the clearance above the collector (m).
struct ValveSize {
  double limit;
  // Capacity is a3 p³ + a2 p² + a1 p + a0; the 1 in valve at 1 bar gives 0.0077 - 0.1607 + 4.521 +
  // 0.675 = 5.043 l/s.
  double a3, a2, a1, a0;
  double clearance;
};

constexpr ValveSize kOneInch{33.75, 0.0077, -0.1607, 4.521, 0.675, 0.05};
constexpr ValveSize kTwoInch{135, 0.0307, -0.6428, 18.084, 2.7, 0.05};
constexpr ValveSize kThreeInch{340, 0.0355, -0.7267, 31.647, 19.867, 0.1};
constexpr ValveSize kFourInch{515, -0.0758, 1.2879, 36.515, 49, 0.1};
constexpr ValveSize kSixInch{1155, 0.1202, -2.7681, 105.13, 77.3, 0.15};
constexpr ValveSize kEightInch{2063, 0.4448, -8.211, 176.65, 68, 0.2};

// n valves of 8 in side by side: n times the limit and the capacity, one clearance.
constexpr ValveSize EightInches(int n) {
  // Scaling the four coefficients scales the whole cubic: two valves have the limit 4126 l/s and
  // twice the capacity at the same pressure.
  return {n * kEightInch.limit, n * kEightInch.a3, n * kEightInch.a2,
          n * kEightInch.a1,    n * kEightInch.a0, kEightInch.clearance};
}

struct LadderRow {
  std::string_view inchText;
  std::string_view mmText;
  ValveSize size;
};

constexpr std::string_view kSpecial = "Special analysis required";

struct Ladder {
  std::string_view family;
  std::array<LadderRow, kLadderRows - 1> rows;  // rows 1 to 9; row 10 is kSpecial
};

// Limits must rise from row to row, because the search for the starting row stops at the first one
// above the free-fall flow.
constexpr Ladder kWaterLadder{"VUZu Double Acting air valve",
                              {{{"1 in", "25 mm", kOneInch},
                                {"2 in", "50 mm", kTwoInch},
                                {"3 in", "80 mm", kThreeInch},
                                {"4 in", "100 mm", kFourInch},
                                {"6 in", "150 mm", kSixInch},
                                {"8 in", "200 mm", kEightInch},
                                {"2 x 8 in", "2 x 200 mm", EightInches(2)},
                                {"3 x 8 in", "3 x 200 mm", EightInches(3)},
                                {"4 x 8 in", "4 x 200 mm", EightInches(4)}}}};

// Starts at 2 in, so the same size sits one row lower than in the water ladder, and a fifth 8 in
// valve fills row 9.
constexpr Ladder kSewageLadder{"DIZo Double Acting air valve",
                               {{{"2 in", "50 mm", kTwoInch},
                                 {"3 in", "80 mm", kThreeInch},
                                 {"4 in", "100 mm", kFourInch},
                                 {"6 in", "150 mm", kSixInch},
                                 {"8 in", "200 mm", kEightInch},
                                 {"2 x 8 in", "2 x 200 mm", EightInches(2)},
                                 {"3 x 8 in", "3 x 200 mm", EightInches(3)},
                                 {"4 x 8 in", "4 x 200 mm", EightInches(4)},
                                 {"5 x 8 in", "5 x 200 mm", EightInches(5)}}}};

// How the collector's dimensions read in each diameter unit.
struct DimensionForm {
  std::string_view pattern;
  std::string_view unit;
};
// Indexed by the diameter unit, so the order must match that list; entries 0 and 1 are the metric
// ones.
constexpr std::array<DimensionForm, 4> kDimensionForms = {
    {{"#0", " mm"}, {"#0.000", " m"}, {"#0.0", " in"}, {"#0.00", " ft"}}};

// Single-precision storage of the sizing's quantities: arithmetic in double, each stored value
// rounded to float; a value beyond float range marks the run as out of range.
class Singles {
 public:
  float operator()(double value) {
    // The flag is never reset. Returning 0 lets the calculation run on, and the caller must
    // discard its results once outOfRange() is true.
    if (!std::isfinite(value) ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
      outOfRange_ = true;
      return 0;
    }
    return static_cast<float>(value);
  }
  [[nodiscard]] bool outOfRange() const { return outOfRange_; }

 private:
  bool outOfRange_ = false;
};

// A box's number, its whole text (FirstDeepWellBoxWithoutNumber has refused any other); an
// empty box reads 0. A number beyond float range keeps the largest float of its sign in the
// working variable.
float ReadBox(const std::string& box, Singles& single) {
  // A blank box passes the sized check and becomes 0 here; for flow, head or diameter FirstRefusal
  // then reports the zero.
  const double value = text::ParseNumber(box).value_or(0.0);
  const float stored = single(value);
  if (stored == 0 && value != 0) return std::copysign(std::numeric_limits<float>::max(), value);
  return stored;
}

Notice Refusal(std::string_view text) {
  return {std::string(InputErrorTitle), std::string(text), NoticeIcon::Warning};
}

// The fill only shows the deep-well window; no caption or width is written. The field may be empty
// when no single box is to blame.
DeepWellSizing Refused(std::string_view text, std::string field) {
  DeepWellSizing sizing;
  sizing.notice = Refusal(text);
  sizing.field = std::move(field);
  FillBuilder(sizing.fill).Visible(kDeepWell, "", true);
  return sizing;
}

constexpr std::string_view kOutOfRange = "The input values are out of range.";

// A refused input: its message and the box it names.
struct InputRefusal {
  std::string_view text;
  const char* field;
};

// The first refused input, in the order of the checks; empty when all pass. Equal levels pass.
std::optional<InputRefusal> FirstRefusal(const ProjectState& s, float headFactor,
                                         float levelFactor) {
  if (s.DeepWellFlowRate == 0) {
    return InputRefusal{"The pump maximum flow rate cannot be zero.", "txtFlowrate"};
  }
  if (s.DeepWellFlowRate < 0) {
    return InputRefusal{"The pump maximum flow rate must be greater than zero.", "txtFlowrate"};
  }
  // A negative head has no test of its own: by the time the lift is computed the levels are in
  // order, so the lift is at least 0 and a head below 0 fails that comparison.
  if (s.DeepWellPumpHead == 0) return InputRefusal{"The pump head cannot be zero.", "txtHead"};
  if (s.DeepWellDiameter == 0) {
    return InputRefusal{"The diameter of the deep well cannot be zero.", "txtDiameterDW"};
  }
  if (s.DeepWellDiameter < 0) {
    return InputRefusal{"The diameter of the deep well must be greater than zero.",
                        "txtDiameterDW"};
  }
  // The three level tests together give ground >= rest >= operating >= pump, which keeps the
  // square root and the air volume in AnalyseDeepWell from going negative.
  if (!(s.GroundLevel >= s.WaterRestLevel)) {
    return InputRefusal{"The ground level should be greater than the water rest level!",
                        "txtGroundLevel"};
  }
  if (!(s.WaterRestLevel >= s.OperatingLevel)) {
    return InputRefusal{"The water rest level should be greater than the operating level!",
                        "txtWaterRestLevel"};
  }
  if (!(s.OperatingLevel >= s.PumpLevel)) {
    return InputRefusal{"The operating level should be greater than the pump level!",
                        "txtOperatingLevel"};
  }
  // In metres, both sides single precision.
  const auto head = static_cast<float>(static_cast<double>(s.DeepWellPumpHead) * headFactor);
  // The levels are subtracted in double before scaling and rounding. With levels in metres, ground
  // 100 and operating 60 give a lift of 40: a head of 40 passes, 39.9 is refused.
  const auto lift =
      static_cast<float>((static_cast<double>(s.GroundLevel) - s.OperatingLevel) * levelFactor);
  if (!(head >= lift)) {
    return InputRefusal{"The ground level minus the minimum operating level can not be greater "
                        "than the pumping head!",
                        "txtHead"};
  }
  return std::nullopt;
}

// The first number box whose number a single cannot hold; empty when none.
std::string FirstBoxOutOfRange(const DeepWellFormData& form) {
  // An empty result means the cause was a list without a valid entry, not a box.
  for (const DeepWellNumberBox& box : DeepWellNumberBoxes(form)) {
    const double value = text::ParseNumber(box.text).value_or(0.0);
    if (std::abs(value) > std::numeric_limits<float>::max()) return box.field;
  }
  return {};
}

}  // namespace

// The order of this table decides which box is reported when several are wrong.
std::array<DeepWellNumberBox, 7> DeepWellNumberBoxes(const DeepWellFormData& form) {
  return {{
      {form.txtFlowrate, "txtFlowrate",
       "Enter the maximum pump flow rate (must be greater than zero) !", "maximum pump flow rate"},
      {form.txtHead, "txtHead", "Enter the pump operating head (must be greater than zero) !",
       "pump operating head"},
      {form.txtGroundLevel, "txtGroundLevel", "Enter the ground level elevation!",
       "ground level elevation"},
      {form.txtWaterRestLevel, "txtWaterRestLevel", "Enter the water rest level elevation!",
       "water rest level elevation"},
      {form.txtOperatingLevel, "txtOperatingLevel", "Enter the operating level elevation!",
       "operating level elevation"},
      {form.txtPumpLevel, "txtPumpLevel", "Enter the pump installation level!",
       "pump installation level"},
      {form.txtDiameterDW, "txtDiameterDW",
       "Enter the diameter of the deep well (must be greater than zero) !",
       "diameter of the deep well"},
  }};
}

std::optional<InputFailure> FirstDeepWellBoxWithoutNumber(const DeepWellFormData& form,
                                                          DeepWellBoxReading reading) {
  const bool sized = reading == DeepWellBoxReading::Sized;
  for (const DeepWellNumberBox& box : DeepWellNumberBoxes(form)) {
    // The sized reading accepts a number of any size, since AnalyseDeepWell reports an excessive
    // one itself as out of range; the other reading needs a number that ReadSingle accepts.
    if (sized ? text::ParseNumber(box.text).has_value() : ReadSingle(box.text).has_value()) {
      continue;
    }
    // Blanks pass only in the sized reading, where they count as 0.
    if (sized && text::Trim(box.text).empty()) continue;
    return InputFailure{ProjectWindow::DeepWell, box.field,
                        TooLargeForSingle(box.text) ? TooLargeMessage(box.name) : box.message,
                        std::string(InputErrorTitle)};
  }
  return std::nullopt;
}

DeepWellSizing AnalyseDeepWell(const DeepWellFormData& form, ProjectState& state) {
  if (const auto failure = FirstDeepWellBoxWithoutNumber(form, DeepWellBoxReading::Sized)) {
    return Refused(failure->text, failure->field);
  }
  // From here on the working variables are overwritten, and they keep the new values even if a
  // later check refuses the input.
  Singles single;
  state.DeepWellFluidType = static_cast<std::int16_t>(form.comFluidType);
  state.DeepWellFlowRate = ReadBox(form.txtFlowrate, single);
  state.DeepWellFlowRateUnit = static_cast<std::int16_t>(form.comFlowrate);
  state.DeepWellPumpHead = ReadBox(form.txtHead, single);
  state.DeepWellHeadUnit = static_cast<std::int16_t>(form.comHeadUnits);
  state.GroundLevel = ReadBox(form.txtGroundLevel, single);
  state.DeepWellLevelUnit = static_cast<std::int16_t>(form.comLevelUnits);
  state.WaterRestLevel = ReadBox(form.txtWaterRestLevel, single);
  state.OperatingLevel = ReadBox(form.txtOperatingLevel, single);
  state.PumpLevel = ReadBox(form.txtPumpLevel, single);
  state.DeepWellDiameter = ReadBox(form.txtDiameterDW, single);
  state.DeepWellDiameterUnit = static_cast<std::int16_t>(form.comDiameterUnits);
  state.InstallationType = static_cast<std::int16_t>(form.comInstallation);

  // A list without a valid entry has no factor: as out of range as a number that is.
  const std::optional<double> headFactor = HeadUnits().Factor(form.comHeadUnits);
  const std::optional<double> levelFactor = HeadUnits().Factor(form.comLevelUnits);
  // This bound protects the unchecked index into WrittenFlowFactors further down.
  const bool flowListed =
      form.comFlowrate >= 0 && form.comFlowrate < static_cast<int>(WrittenFlowFactors.size());
  const bool fluidListed = form.comFluidType >= 0 && form.comFluidType < 2;
  // Must come before FirstRefusal, which needs both factors, and before the unit tables are used
  // with these indexes.
  if (single.outOfRange() || !headFactor || !levelFactor || !flowListed || !fluidListed ||
      !DiameterUnits().Contains(form.comDiameterUnits)) {
    return Refused(kOutOfRange, FirstBoxOutOfRange(form));
  }
  const auto headUnit = static_cast<float>(*headFactor);
  const auto levelUnit = static_cast<float>(*levelFactor);
  if (const auto refusal = FirstRefusal(state, headUnit, levelUnit)) {
    return Refused(refusal->text, refusal->field);
  }

  // SI values.
  const ProjectState& s = state;
  const float H = single(static_cast<double>(s.DeepWellPumpHead) * headUnit);
  const float G = single(static_cast<double>(s.GroundLevel) * levelUnit);
  const float O = single(static_cast<double>(s.OperatingLevel) * levelUnit);
  const float P = single(static_cast<double>(s.PumpLevel) * levelUnit);
  // Q has to be in m³/s: dividing the volume in m³ by it gives seconds.
  const float Q = single(static_cast<double>(s.DeepWellFlowRate) *
                         WrittenFlowFactors[static_cast<std::size_t>(s.DeepWellFlowRateUnit)]);
  const float D =
      single(DiameterUnits().ToSI(s.DeepWellDiameterUnit, s.DeepWellDiameter).value_or(0));
  const Ladder& ladder = s.DeepWellFluidType == 1 ? kSewageLadder : kWaterLadder;

  // The free-fall flow of the well (l/s) picks the first row whose limit exceeds it.
  const float area = single(kPi * static_cast<double>(D) * D / 4);
  // The head is the drop from ground to pump level. D = 0.3 m and a drop of 50 m give an area of
  // 0.0707 m² and about 886 l/s, so the 6 in valve (limit 1155) is the first candidate.
  const float freeFall = single(1000 * 0.4 * static_cast<double>(area) *
                                std::pow(2 * 9.81 * (static_cast<double>(G) - P), 0.5));
  // Stays at the special row when no limit exceeds the flow; the sizing loop then runs once,
  // without valve data.
  int start = kSpecialRow;
  for (int row = 1; row < kSpecialRow; ++row) {
    if (ladder.rows[static_cast<std::size_t>(row - 1)].size.limit > freeFall) {
      start = row;
      break;
    }
  }

  // Spare head in metres of water, taken as 10 m to the bar: H = 60 and a lift of 40 give p = 2.
  // The clamp keeps the capacity cubic between 1 and 10 bar.
  float p = single((static_cast<double>(H) - (static_cast<double>(G) - O)) / 10);
  if (p < 1) p = 1;
  if (p > 10) p = 10;
  // Air in the well between ground and operating level; 0.3 m across and 40 m deep gives 2.827 m³.
  // Equal levels give 0, and the starting row is then accepted with C = 1.5 B.
  const float V = single(kPi * (static_cast<double>(D) / 2) * (static_cast<double>(D) / 2) *
                         (static_cast<double>(G) - O));
  const float t = single(static_cast<double>(V) / Q);
  // The float literals matter: 0.3f is slightly above the double 0.3, so comparing with a double
  // would move a 0.3 m well into the middle band. D = 0.4 gives B = 0.24, D = 2 gives 0.7.
  const float B = D <= 0.3f ? D : D <= 1.5f ? single(0.6 * D) : single(0.35 * D);

  int accepted = kSpecialRow;
  float C = 0;
  // Example with D = B = 0.3, H = 60, V = 2.827, Q = 1 and p = 2: the 6 in valve gives C = 4.13
  // and the 8 in 3.47, both above 5 B = 1.5. Two 8 in valves give 1.23, which is accepted.
  for (int row = start; row <= kSpecialRow; ++row) {
    // The special row gets a huge capacity in place of a cubic, so practically no air is left to
    // store.
    float capacity = 1e9f;
    if (row < kSpecialRow) {
      const ValveSize& v = ladder.rows[static_cast<std::size_t>(row - 1)].size;
      const double pd = p;
      capacity = single(v.a3 * pd * pd * pd + v.a2 * pd * pd + v.a1 * pd + v.a0);
    }
    // Capacity in l/s times the filling time t, divided by 1000, gives the m³ let out while the
    // water rises.
    const float released = single(static_cast<double>(capacity) * t / 1000);
    // Air left behind shrinks from atmospheric pressure, 10 m of water, to H + 10 by Boyle's law.
    // The divisor is positive because H passed the lift check.
    float compressed =
        single(10 / (static_cast<double>(H) + 10) * (static_cast<double>(V) - released));
    // A valve that could release more than V leaves nothing to compress.
    if (compressed < 0) compressed = 0;
    // Length of a pipe of diameter B that holds the compressed air; it is raised to at least 1.5 B
    // before the upper limit of 5 B is tested.
    C = single(static_cast<double>(compressed) / (kPi * static_cast<double>(B) * B / 4));
    if (1.5 * B > C) C = single(1.5 * B);
    if (5.0 * B >= C) {
      accepted = row;
      break;
    }
  }
  // No box is named, because each input was in range and the overflow arose in the calculation.
  if (single.outOfRange()) return Refused(kOutOfRange, {});

  const auto unit = static_cast<std::size_t>(s.DeepWellDiameterUnit);
  const bool metric = unit <= 1;
  std::string valve = std::string(ladder.family) + " - ";
  DeepWellSizing sizing;
  FillBuilder b(sizing.fill);
  if (accepted == kSpecialRow) {
    valve += kSpecial;
    b.Caption(kDeepWell, "lblConnectorA", "A = -");
    b.Caption(kDeepWell, "lblConnectorB", "B = -");
    b.Caption(kDeepWell, "lblConnectorC", "C = -");
  } else {
    const LadderRow& row = ladder.rows[static_cast<std::size_t>(accepted - 1)];
    valve += metric ? row.mmText : row.inchText;
    // Adds a fixed 0.3 m and the clearance of the accepted valve: C = 1.234 with 8 in valves gives
    // A = 1.734 m.
    const float A = single(static_cast<double>(C) + 0.3 + row.size.clearance);
    // The unit was checked against the list earlier, so the fallback 1 does not come into play.
    const double factor = DiameterUnits().Factor(s.DeepWellDiameterUnit).value_or(1);
    const DimensionForm& shown = kDimensionForms[unit];
    const auto caption = [&](std::string_view name, float metres) {
      // Dividing by the unit's factor turns metres back into the unit the user chose for the
      // diameter.
      return std::string(name) + text::Format(metres / factor, shown.pattern) +
             std::string(shown.unit);
    };
    b.Caption(kDeepWell, "lblConnectorA", caption("A = ", A));
    b.Caption(kDeepWell, "lblConnectorB", caption("B = ", B));
    b.Caption(kDeepWell, "lblConnectorC", caption("C = ", C));
  }
  b.Caption(kDeepWell, "lblRequiredValve", valve);
  // The empty control name addresses the window itself; only a completed sizing, special analysis
  // included, sets the results width.
  b.Width(kDeepWell, "", DeepWellResultsWidth);
  return sizing;
}

}  // namespace qkiro
