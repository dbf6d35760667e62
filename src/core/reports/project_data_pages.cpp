/*
 * Prints a project's general data, pipeline profile and economic data. Small helpers turn stored
 * values and codes into texts, which the print functions set at column stops. The general and
 * economic sections start with a framed head and put their foot at a fixed height, while the
 * profile hands PrintPaged a set of callbacks and numbers its own pages. The font size has to be
 * set before a block is kept together, because KeepLines measures in the current font.
 */
#include "core/reports/project_data_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/model/control_kind_captions.h"
#include "core/model/general_form.h"
#include "core/model/project_state.h"
#include "core/model/units.h"
#include "core/model/valve_lists.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro::reports {

namespace {

// The window's filling-velocity list says "km/h"; the page has always said "km/hour".
constexpr std::array<std::string_view, 4> VelocityTexts{"m/s", "km/hour", "ft/s", "mile/hour"};

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& texts, int code) {
  // A code outside the list gives an empty text instead of a read past the array. The sign is
  // tested before the cast, which would turn -1 into a huge index.
  return code >= 0 && code < static_cast<int>(N) ? texts[static_cast<std::size_t>(code)] : "";
}

std::string Item(const std::vector<std::string>& items, int code) {
  return code >= 0 && code < static_cast<int>(items.size())
             ? text::Trim(items[static_cast<std::size_t>(code)])
             : std::string();
}

// The window's item with one word spelled as the page spells it.
std::string Respelled(std::string item, std::string_view shown, std::string_view printed) {
  // Only the first match is replaced, and an item without the word comes back unchanged, as does
  // the empty text of an unknown code.
  if (const std::size_t at = item.find(shown); at != std::string::npos) {
    item.replace(at, shown.size(), printed);
  }
  return item;
}

// An input as its box shows it, a blank and its unit.
std::string Measure(float value, std::string_view unit) {
  // Trimming drops the blank that is left over when the unit is empty, so 2.5 without a unit
  // prints as "2.5".
  return text::Trim(text::ShortestText(value) + " " + std::string(unit));
}

void PrintLine(PageWriter& page, int column, std::string_view text) {
  PrintAtColumns(page, {{column, text}});
}

void PrintBoldLine(PageWriter& page, int column, std::string_view text) {
  page.SetBold(true);
  PrintLine(page, column, text);
  page.SetBold(false);
}

// A label and its value on one line at two column stops.
void PrintValue(PageWriter& page, int valueColumn, std::string_view label, std::string_view value) {
  page.Tab(8);
  page.Print(label);
  page.Tab(valueColumn);
  page.Print(text::Trim(value));
  page.EndLine();
}

// 13 pt, a blank line, the section's title underlined and a blank line.
void PrintSectionTitle(PageWriter& page, std::string_view title) {
  page.SetFontSize(13);
  page.EndLine();
  page.SetUnderline(true);
  PrintLine(page, 7, title);
  page.SetUnderline(false);
  page.EndLine();
}

// The foot of a one-page section stands at the same height whatever the page holds.
void EndFixedPage(PageWriter& page, const PageFoot& foot) {
  page.SetCurrentY(FootY);
  PrintPageFooter(page, foot);
}

// The next `lines` lines of the current font on one page: a block's heading stays with its
// values.
void KeepLines(PageWriter& page, int lines) { page.KeepTogether(lines * page.LineHeight()); }

std::string UnitInBrackets(const UnitList& units, int code) {
  return "( " + std::string(units.Text(code)) + " )";
}

std::string ControlValueText(const ProjectState& s, int point) {
  const float value = s.ControlPointValue[static_cast<std::size_t>(point)];
  // The kind decides whether a value is shown and in which unit: a diameter for the two drainage
  // kinds, a percentage for supply or demand, a level for a reservoir. Other kinds leave the cell
  // empty.
  switch (KindOf(s.ControlPointKind[static_cast<std::size_t>(point)])) {
    case ControlKind::Drainage:
    case ControlKind::IsolatingDrainage:
      return Measure(value, DiameterUnits().Text(s.DiameterUnit));
    case ControlKind::SupplyDemand:
      // The sign is written separately and the number printed without its own, so 25 gives "+25 %"
      // and -25 gives "-25 %" instead of a doubled minus.
      return (value > 0 ? "+" : "-") + Measure(std::fabs(value), "%");
    case ControlKind::Reservoir:
      return Measure(value, ProfileLengthUnits().Text(s.LevelUnit));
    default:
      return {};
  }
}

void PrintProfileHeadings(PageWriter& page, const ProjectState& s) {
  PrintAtColumns(page, {{8, "    Point"},
                        {25, "Accumulated"},
                        {41, "Pipe invert"},
                        {54, "   Pipe"},
                        {70, "Control"},
                        {87, "Control point"}});
  PrintAtColumns(page, {{8, "description"},
                        {25, "     length"},
                        {41, "   level"},
                        {54, "diameter"},
                        {70, " point"},
                        {87, " description"}});
  // The units stand once under the headings because the length, level and diameter columns print
  // bare numbers.
  const std::string distance = UnitInBrackets(ProfileLengthUnits(), s.DistanceUnit);
  const std::string level = UnitInBrackets(ProfileLengthUnits(), s.LevelUnit);
  const std::string diameter = UnitInBrackets(DiameterUnits(), s.DiameterUnit);
  PrintAtColumns(page, {{27, distance}, {42, level}, {55, diameter}});
}

// The texts of a point's row, kept while the row prints.
struct ProfileRowTexts {
  std::string description;
  std::string length;
  std::string level;
  std::string diameter;
  std::string kind;
  std::string value;

  // The row object has to live through the call that uses its cells. Passing row(i).Cells()
  // straight as an argument does this, since the temporary lasts to the end of the full
  // expression; storing the cells first would not.
  [[nodiscard]] std::vector<RowCell> Cells() const {
    return {{8, description}, {28, length}, {44, level}, {58, diameter}, {72, kind}, {95, value}};
  }
};

// Points count from 1. A row is built once to count its lines and again to print it, so its texts
// must depend on the state alone, or the measured and the printed height would differ.
ProfileRowTexts ProfileRow(const ProjectState& s, int point) {
  const auto i = static_cast<std::size_t>(point);
  return {text::Trim(s.PointDescription[i]),
          text::ShortestText(s.AccumulatedLength[i]),
          text::ShortestText(s.InvertLevel[i]),
          text::ShortestText(s.PipeDiameter[i]),
          std::string(ControlKindCaption(s.ControlPointKind[i], KindSpelling::Listed)),
          text::Trim(ControlValueText(s, point))};
}

}  // namespace

std::string PrintedStandardSize(int usUnits, int fluid, int code) {
  // The search word has to match the list's own spelling letter for letter; if the list's word
  // changes, the replacement silently stops.
  return Respelled(Item(StandardSizeItems(usUnits, fluid), code), "Standarize", "Standardized");
}

std::string PrintedValveClass(int usUnits, int fluid, int code) {
  // The blanks on both sides limit the match to "bar" as a word of its own inside the item. An
  // item that ends in "bar" stays as it is, because Item has trimmed the blank after it.
  return Respelled(Item(ValveClassItems(usUnits, fluid), code), " bar ", " Bar ");
}

void PrintGeneralData(PageWriter& page, PageHead& head, const PageFoot& foot,
                      const ProjectState& s) {
  PrintFramedHeader(page, head, foot);
  PrintSectionTitle(page, "GENERAL PROJECT DATA:");
  page.SetBold(false);
  // Set before the first KeepLines, which multiplies its line count by the height of the current
  // font.
  page.SetFontSize(12);
  const auto value = [&page](std::string_view label, std::string_view text) {
    PrintValue(page, 45, label, text);
  };

  // The count covers the heading and each line of the block: here the heading, four values and the
  // two lines of the elevation make 7. A line added to a block must be added to its count too, or
  // the block's end may slip to the next page.
  KeepLines(page, 7);
  PrintBoldLine(page, 7, "Flow characteristics:");
  value("Fluid type -", Item(FluidTypeItems(), s.FluidType));
  value("Flow rate - ", Measure(s.OperatingFlowRate, FlowUnits().Text(s.FlowRateUnit)));
  // The stored unit code is the index into VelocityTexts, so the order of that list must stay the
  // order of the codes: 1 gives "km/hour". A code outside 0 to 3 prints the number alone.
  value("Filling velocity - ",
        Measure(s.FillingVelocity, Pick(VelocityTexts, s.FillingVelocityUnit)));
  value("Temperature - ", Measure(s.FluidTemperature, TemperatureUnits().Text(s.TemperatureUnit)));
  PrintLine(page, 8, "Elevation to calculate");
  value("the vacuum pressure -", Measure(s.Elevation, ProfileLengthUnits().Text(s.ElevationUnit)));

  page.EndLine();
  KeepLines(page, 5);
  PrintBoldLine(page, 7, "Pipe characteristics:");
  value("Pipe material -", Item(PipeMaterialItems(), s.PipeMaterial));
  PrintLine(page, 8, "Estimated pipe rupture");
  value("(expressed as a % of pipe area) -", text::IntegerText(s.RupturePercent) + "%");
  value("Pipe absolute roughness -",
        Measure(s.Roughness, SmallLengthUnits().Text(s.RoughnessUnit)));

  page.EndLine();
  KeepLines(page, 8);
  PrintBoldLine(page, 7, "Air valve selection criteria:");
  PrintLine(page, 8, "Allowable negative");
  value("differential pressure - ",
        Measure(s.AllowableDifferentialPressure, PressureUnits().Text(s.DifferentialPressureUnit)));
  PrintLine(page, 8, "The spacing between air");
  PrintLine(page, 8, "valves releasing air under");
  value("operating pressures - ",
        Measure(s.ReleaseDistance, ProfileLengthUnits().Text(s.ReleaseDistanceUnit)));
  // For this value and the next, the unit system and the fluid choose the list in which the stored
  // code is looked up, so the same code can print differently in another project.
  value("Standardized air valve size - ",
        PrintedStandardSize(s.USUnits, s.FluidType, s.StandardisedSize));
  value("Valve pressure class - ", PrintedValveClass(s.USUnits, s.FluidType, s.ValveClass));

  page.EndLine();
  KeepLines(page, 3);
  PrintBoldLine(page, 7, "User preferences:");
  value("Units - ", s.USUnits == 0 ? "Metric" : "US Units");
  value("Currency - ", s.CurrencyDollar == 0 ? "SA Rand (R)" : "US Dollar ($)");
  EndFixedPage(page, foot);
}

void PrintProfileData(PageWriter& page, PageHead& head, const PageFoot& foot,
                      const ProjectState& s) {
  // The stored count is capped, so the rows stop at MaxProfilePoints even if the project holds a
  // larger number.
  const int count = std::min<int>(s.PointCount, MaxProfilePoints);
  // Point i + 1's row; a full page holds a line a point, a grown head and rows of two lines
  // leave room for fewer.
  const auto row = [&s](int i) { return ProfileRow(s, i + 1); };
  // The callbacks start a page, measure a row, print a row and finish a page. Title and column
  // headings are printed in the first one, so they are repeated at the top of each page.
  PrintPaged(
      page, count, ProfilePointsPerPage,
      [&] {
        // Raised before the head prints, so that the head shows the new number: a counter at 4
        // makes this page 5. The head is the caller's, so later sections count on from here.
        ++head.pageNumber;
        PrintPageHeader(page, head);
        PrintSectionTitle(page, "PIPELINE PROFILE DATA:");
        PrintLine(page, 7, "NEW PIPLINE DATA");
        page.SetFontSize(12);
        page.Rule(8, 1, 185, 0);
        PrintProfileHeadings(page, s);
        page.Rule(8, 1, 185, 0);
        page.EndLine();
        // Switched off at the end of the page's start, so the rows below the headings are not bold
        // on a later page either.
        page.SetBold(false);
      },
      [&](int i) { return RowLines(page, row(i).Cells()); },
      [&](int i) { PrintRow(page, row(i).Cells()); },
      [&](int used, int room) {
        // Blank lines keep the foot of a short page at the height of a full one.
        for (; used < room; ++used) page.EndLine();
        // Comes after the filling and on full pages too. With room for 40 lines and 25 used, 15
        // blank lines are added and then this one before the foot.
        page.EndLine();
        PrintPageFooter(page, foot);
      });
}

void PrintEconomicData(PageWriter& page, PageHead& head, const PageFoot& foot,
                       const ProjectState& s) {
  PrintFramedHeader(page, head, foot);
  PrintSectionTitle(page, "ECONOMIC ASSESSMENT DATA:");
  // This exit and the one for systems without pumps print the foot themselves, as the last line of
  // the function does; a new early exit must do the same.
  if (s.EconomicDataActive == 0) {
    PrintLine(page, 7, "Economic assessment data was not activated");
    EndFixedPage(page, foot);
    return;
  }
  PrintLine(page, 7, "Economic assessment data was activated");
  page.EndLine();
  page.SetFontSize(12);
  KeepLines(page, 4);
  PrintBoldLine(page, 7, "Economic preferences:");
  const auto value = [&page](int column, std::string_view label, std::string_view text) {
    PrintValue(page, column, label, text);
  };
  // Only 1 takes the singular, so 0 prints "0 years".
  value(40, "Analyses period - ",
        text::IntegerText(s.EconomicPeriod) + (s.EconomicPeriod == 1 ? " year" : " years"));
  // The pattern keeps one decimal, so a rate of 6 prints as "6.0 %".
  value(40, "Estimated escalation - ", text::ShortestText(s.EscalationRate, "#0.0") + " %");
  value(40, "Discount rate - ", text::ShortestText(s.DiscountRate, "#0.0") + " %");
  page.EndLine();
  // Bold is meant for the pump table's title and headings. Both paths below switch it off again,
  // the one without pumps before its single value and the other before the table's rows.
  page.SetBold(true);

  const std::string currency = s.CurrencyDollar == 0 ? "R" : "$";
  // A system that does not pump has no pump curve or energy cost to print, so the profit on water
  // sales is its last value.
  if (s.SystemType != Stored(SystemKind::Pumping)) {
    page.SetBold(false);
    value(40, "Average profit on water sales - ",
          currency + " " + Measure(s.WaterSalesProfit, VolumeUnits().Text(s.WaterVolumeUnit)));
    EndFixedPage(page, foot);
    return;
  }

  // The table's title, rules, headings, blank line and rows.
  page.KeepTogether((5 + static_cast<int>(PumpPointCount)) * page.LineHeight() + 2);
  PrintLine(page, 7, "Pump curve:");
  page.Rule(8, 1, 120, 0);
  PrintAtColumns(page, {{8, "Head"}, {33, "Flow rate"}, {58, "Efficiency"}});
  PrintAtColumns(page, {{9, "(" + std::string(HeadUnits().Text(s.PumpHeadUnit)) + ")"},
                        {34, "(" + std::string(PumpFlowUnits().Text(s.PumpFlowUnit)) + ")"},
                        {58, "    (%)"}});
  page.SetBold(false);
  page.Rule(8, 1, 120, 0);
  page.EndLine();
  // The pump arrays are read from 1 up to and including PumpPointCount; element 0 is not printed.
  for (std::size_t i = 1; i <= PumpPointCount; ++i) {
    PrintAtColumns(page, {{8, text::ShortestText(s.PumpHead[i])},
                          {36, text::ShortestText(s.PumpFlow[i])},
                          {63, text::ShortestText(s.PumpEfficiency[i])}});
  }
  page.EndLine();
  // The two pumping values are kept together apart from the table, so they can move to a next page
  // without it.
  KeepLines(page, 2);
  value(42, "Pumping hours per day -", Measure(s.PumpingHours, "hours"));
  value(42, "Average energy cost per kWh -", currency + " " + text::ShortestText(s.EnergyCost));
  EndFixedPage(page, foot);
}

}  // namespace qkiro::reports
