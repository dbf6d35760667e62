/*
 * Builds the model number of each valve side by joining a size code, a family code, function
 * letters, a class code and a fixed ending. BuildValveModelNumbers derives the conditions of each
 * row from the project and the gradeline, then ValveModelNumber assembles the text from the size
 * and class texts already in the table. Those texts must therefore be filled in first. The helpers
 * are pure lookups that hold no state.
 */
#include "core/analysis/model_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/analysis/valve_catalogue.h"
#include "core/engine/single.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::RoundToSingle;

struct ClassCode {
  std::string_view text;
  std::string_view code;
};

// Metric and US texts of one class share a code, so the ending does not depend on the unit system.
// The match is exact, spaces included.
constexpr std::array<ClassCode, 14> kClassCodes{{
    {"10 Bar", "10"},
    {"145 Psi", "10"},
    {"16 Bar", "16"},
    {"275 Psi", "16"},
    {"25 Bar", "25"},
    {"363 Psi", "25"},
    {"40 Bar", "40"},
    {"580 Psi", "40"},
    {"64 Bar", "64"},
    {"928 Psi", "64"},
    {"> 64 Bar", "??"},
    {"> 928 Psi", "??"},
    {"> 25 Bar", "??"},
    {"> 363 Psi", "??"},
}};

}  // namespace

std::string_view ModelSuffixLetters(ModelSuffix suffix) {
  switch (suffix) {
    case ModelSuffix::Plain:
      return "";
    case ModelSuffix::LargeSize:
      return "c";
    case ModelSuffix::Vacuum:
      return "v";
    case ModelSuffix::VacuumLargeSize:
      return "vc";
    case ModelSuffix::ReservoirEnd:
      return "bv";
    case ModelSuffix::ReservoirEndLargeSize:
      return "bvc";
  }
  return "";
}

ModelSuffix ModelSuffixFor(bool large, bool vacuum, bool reservoirEnd) {
  // A reservoir end is tested first and hides the vacuum condition: large, vacuum and reservoirEnd
  // together give "bvc", not "vc".
  if (reservoirEnd) return large ? ModelSuffix::ReservoirEndLargeSize : ModelSuffix::ReservoirEnd;
  if (vacuum) return large ? ModelSuffix::VacuumLargeSize : ModelSuffix::Vacuum;
  return large ? ModelSuffix::LargeSize : ModelSuffix::Plain;
}

std::string_view ClassCodeOf(std::string_view classText) {
  for (const ClassCode& entry : kClassCodes) {
    if (entry.text == classText) return entry.code;
  }
  return "";
}

std::string ValveModelNumber(std::string_view sizeText, std::string_view classText, bool sewage,
                             bool usUnits, bool vacuum, bool reservoirEnd) {
  // A blank size is no valve either.
  if (sizeText == "-" || sizeText.empty()) return "-";
  std::string sizeCode;
  bool large = false;
  if (usUnits) {
    const double inches = text::LeadingNumber(sizeText);
    // The range test comes before the cast because converting a double outside the range of int is
    // undefined; a NaN fails it too. A size that is not found leaves the size code empty, and the
    // number then starts with the family code.
    const std::optional<NominalSize> size =
        std::fabs(inches) <= 1000 ? FindNominalSize(static_cast<int>(std::nearbyint(inches)))
                                  : std::nullopt;
    if (size) sizeCode = size->sizeCode;
    large = sizeText.starts_with("10") || sizeText.starts_with("12");
  } else {
    // Drops the last three characters, the " mm" of "80 mm", leaving "80" and so "080". The length
    // test stops the unsigned subtraction from wrapping on shorter texts.
    const std::string_view number =
        sizeText.size() >= 3 ? sizeText.substr(0, sizeText.size() - 3) : sizeText;
    const double millimetres = text::LeadingNumber(number);
    sizeCode = text::Format(millimetres, "000");
    large = millimetres == 250 || millimetres == 300;
  }
  std::string model = sizeCode;
  model += sewage ? "TDS" : "TDA";
  model += ModelSuffixLetters(ModelSuffixFor(large, vacuum, reservoirEnd));
  model += ClassCodeOf(classText);
  model += " 1";
  return model;
}

void BuildValveModelNumbers(const ProjectState& state, AnalysisTable& table) {
  const bool sewage = state.FluidType != 0;
  const bool us = state.USUnits != 0;
  const int n = std::clamp<int>(table.AnalysisPointCount, 0, MaxAnalysisPoints);
  // At least 1, so that the lookup of the last control point stays on a valid entry even for an
  // empty profile.
  const int last = std::clamp<int>(state.PointCount, 1, MaxProfilePoints);
  const bool startsAtReservoir = Is(state.ControlPointKind[1], ControlKind::Reservoir);
  const bool endsAtReservoir =
      Is(state.ControlPointKind[static_cast<std::size_t>(last)], ControlKind::Reservoir);
  for (int s = 1; s <= 2; ++s) {
    for (int i = 1; i <= n; ++i) {
      // Subtracted in double and rounded to single before the test against zero; a head of exactly
      // zero counts as vacuum.
      const float head =
          RoundToSingle(static_cast<double>(table.HGL[i]) - table.AnalysisLevel[i][1]);
      const bool reservoirEnd = (i == n && endsAtReservoir) || (i == 1 && startsAtReservoir);
      table.ValveModelText[i][s] =
          text::FixedWidth(ValveModelNumber(text::TrimView(table.ValveSizeText[i][s]),
                                            text::TrimView(table.ValveClassText[i][s]), sewage, us,
                                            head <= 0, reservoirEnd),
                           ValveModelTextWidth);
    }
  }
}

}  // namespace qkiro
