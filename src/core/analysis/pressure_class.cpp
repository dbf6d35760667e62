/*
 * Turns heads into pressure class texts for both sides of the analysis rows. SelectPressureClass
 * takes the class fixed by the project setting when there is one; otherwise it walks a limit
 * table, chosen by fluid and unit system, for the operating head and again for the static head.
 * The gradelines and levels are only read here, so they must be in the table before the call.
 */
#include "core/analysis/pressure_class.h"

#include <algorithm>
#include <array>

#include "core/engine/single.h"
#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

using engine_detail::RoundToSingle;

struct ClassTexts {
  std::string_view metric;
  std::string_view us;
};

// By PressureClass, AboveTop excluded.
constexpr std::array<ClassTexts, 5> kTexts{{
    {"10 Bar", "145 Psi"},
    {"16 Bar", "275 Psi"},
    {"25 Bar", "363 Psi"},
    {"40 Bar", "580 Psi"},
    {"64 Bar", "928 Psi"},
}};

// The upper head limit of each class of a family, m, from the lowest class up.
struct Limit {
  float head;
  PressureClass pressureClass;
};
// Limits must rise from entry to entry, because ClassBy stops at the first one that holds the
// head.
constexpr std::array<Limit, 4> kWaterMetric{{{160, PressureClass::Class16},
                                             {250, PressureClass::Class25},
                                             {400, PressureClass::Class40},
                                             {640, PressureClass::Class64}}};
// The 275 psi class reaches up to 190 m.
constexpr std::array<Limit, 4> kWaterUS{{{190, PressureClass::Class16},
                                         {250, PressureClass::Class25},
                                         {400, PressureClass::Class40},
                                         {640, PressureClass::Class64}}};
constexpr std::array<Limit, 3> kSewageMetric{
    {{100, PressureClass::Class10}, {160, PressureClass::Class16}, {250, PressureClass::Class25}}};
constexpr std::array<Limit, 3> kSewageUS{
    {{100, PressureClass::Class10}, {190, PressureClass::Class16}, {250, PressureClass::Class25}}};

template <std::size_t N>
PressureClass ClassBy(const std::array<Limit, N>& limits, float head) {
  for (const Limit& limit : limits) {
    // Negated so that a head equal to the limit stays in the class: with metric water 160 m gives
    // Class16 and 160.5 m gives Class25. A NaN compares false and so takes the first class as
    // well.
    if (!(head > limit.head)) return limit.pressureClass;
  }
  return PressureClass::AboveTop;
}

}  // namespace

std::string_view PressureClassText(PressureClass pressureClass, bool sewage, bool usUnits) {
  if (pressureClass == PressureClass::AboveTop) {
    if (sewage) return usUnits ? "> 363 Psi" : "> 25 Bar";
    return usUnits ? "> 928 Psi" : "> 64 Bar";
  }
  // The enum value is the row index, so AboveTop has to return before this point.
  const ClassTexts& texts = kTexts[static_cast<std::size_t>(pressureClass)];
  return usUnits ? texts.us : texts.metric;
}

std::optional<PressureClass> ChosenPressureClass(int valveClass, bool sewage) {
  switch (valveClass) {
    case 1:
      return sewage ? PressureClass::Class10 : PressureClass::Class16;
    case 2:
      return sewage ? PressureClass::Class16 : PressureClass::Class25;
    case 3:
      return sewage ? PressureClass::Class25 : PressureClass::Class40;
    case 4:
      return PressureClass::Class64;
    default:
      return std::nullopt;
  }
}

PressureClass PressureClassForHead(float head, bool sewage, bool usUnits) {
  if (sewage) return usUnits ? ClassBy(kSewageUS, head) : ClassBy(kSewageMetric, head);
  return usUnits ? ClassBy(kWaterUS, head) : ClassBy(kWaterMetric, head);
}

void SelectPressureClass(const ProjectState& state, const SIValues& si, AnalysisTable& table) {
  const bool sewage = state.FluidType != 0;
  const bool us = state.USUnits != 0;
  const std::optional<PressureClass> chosen = ChosenPressureClass(state.ValveClass, sewage);
  const int n = std::clamp<int>(table.AnalysisPointCount, 0, MaxAnalysisPoints);
  auto text = [&](float head) {
    // With metric water and no fixed class, a head of 180 m gives "25 Bar"; in US units the same
    // head is under the 190 m limit and gives "275 Psi".
    const PressureClass pressureClass = chosen ? *chosen : PressureClassForHead(head, sewage, us);
    return text::FixedWidth(PressureClassText(pressureClass, sewage, us), ValveClassTextWidth);
  };
  const std::string noValve = text::FixedWidth("-", ValveClassTextWidth);
  for (int s = 1; s <= 2; ++s) {
    for (int i = 1; i <= n; ++i) {
      if (text::TrimView(table.ValveDescription[i][s]) == "No air valve required") {
        table.ValveClassText[i][s] = noValve;
        table.StaticClassText[i][s] = noValve;
        continue;
      }
      // Both sides use the level of side 1, so two sides that carry valves get the same two texts.
      const double level = table.AnalysisLevel[i][1];
      const float operating = RoundToSingle(table.HGL[i] - level);
      // The static gradeline is multiplied by LevelFactor before the level comes off, while HGL is
      // used as it stands. The sum is done in double and rounded to single once, before the limits
      // are compared.
      const float statical =
          RoundToSingle(static_cast<double>(si.LevelFactor) * table.StaticGradeline[i] - level);
      table.ValveClassText[i][s] = text(operating);
      table.StaticClassText[i][s] = text(statical);
    }
  }
}

}  // namespace qkiro
