/*
 * Prints the deep-well project as one framed page: title, input data, calculated results, a
 * picture of the installation and the foot. The form's texts are joined with the unit names their
 * codes select, and nothing is calculated or converted here. Each text block first reserves its
 * full height and then prints, so the line counts given to KeepTogether must follow any row added
 * or removed. The page head is built from the same form, and its page number goes up when the body
 * continues on a next page.
 */
#include "core/reports/deep_well_report.h"

#include <span>
#include <string_view>

#include "core/model/general_form.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"

namespace qkiro::reports {

namespace {

// The text a list shows at an index; empty when nothing is selected.
std::string_view ListText(std::span<const std::string_view> texts, int index) {
  // An index past the end gives an empty text just like a negative one, so an unknown code prints
  // a label without a value.
  return index >= 0 && static_cast<std::size_t>(index) < texts.size()
             ? texts[static_cast<std::size_t>(index)]
             : std::string_view{};
}

// A box's text and its unit list's text, each trimmed, a blank between them.
std::string WithUnit(std::string_view value, const UnitList& units, int code) {
  return text::Trim(value) + " " + text::Trim(units.Text(code));
}

void PrintLine(PageWriter& page, int column, std::string_view text) {
  page.Tab(column);
  page.Print(text);
  page.EndLine();
}

// Bold is off afterwards, whatever it was before. The report relies on this: the page head leaves
// bold on, and the first heading is what switches it off for the input rows.
void PrintHeading(PageWriter& page, std::string_view text) {
  page.SetBold(true);
  PrintLine(page, 7, text);
  page.SetBold(false);
}

}  // namespace

// The values are matched to PageHead's members by position. The first five are all texts, so two
// of them in the wrong order would still compile and print under the wrong labels.
PageHead DeepWellPageHead(const DeepWellReport& report, int pageNumber, const text::Date& today) {
  const DeepWellFormData& form = report.form;
  return {form.txtProject,     form.txtDesigner,
          report.fileLabel,    DateFieldText(form.dtpDate, form.dtpDateHeld),
          form.txtDescription, today,
          pageNumber};
}

void PrintDeepWellPageHeader(PageWriter& page, const DeepWellReport& report, int pageNumber,
                             const text::Date& today) {
  PrintPageHeader(page, DeepWellPageHead(report, pageNumber, today));
}

void PrintDeepWellReport(PageWriter& page, const DeepWellReport& report, const PageFoot& foot,
                         int pageNumber, const text::Date& today) {
  const DeepWellFormData& f = report.form;
  // The head has to stay alive until the foot is printed, because a continued page raises its
  // number through a reference. The caller's pageNumber is a plain value and does not change.
  PageHead head = DeepWellPageHead(report, pageNumber, today);
  PrintFramedHeader(page, head, foot);
  page.SetFontSize(13);
  page.EndLine();
  page.SetUnderline(true);
  PrintLine(page, 7, "DEEP WELL ANALYSES:");
  page.SetUnderline(false);
  page.EndLine();

  // The four level rows share one unit code, comLevelUnits, while the operating head has its own,
  // comHeadUnits, although both select from HeadUnits.
  const std::pair<std::string_view, std::string> inputs[] = {
      {"Pump maximum flow rate - ", WithUnit(f.txtFlowrate, FlowUnits(), f.comFlowrate)},
      {"Pump operating head - ", WithUnit(f.txtHead, HeadUnits(), f.comHeadUnits)},
      {"Ground level - ", WithUnit(f.txtGroundLevel, HeadUnits(), f.comLevelUnits)},
      {"Rest water level - ", WithUnit(f.txtWaterRestLevel, HeadUnits(), f.comLevelUnits)},
      {"Minimum operating level - ", WithUnit(f.txtOperatingLevel, HeadUnits(), f.comLevelUnits)},
      {"Pump intake level - ", WithUnit(f.txtPumpLevel, HeadUnits(), f.comLevelUnits)},
      {"Deep well diameter - ", WithUnit(f.txtDiameterDW, DiameterUnits(), f.comDiameterUnits)},
      {"Fluid type - ", std::string(ListText(FluidTexts, f.comFluidType))},
      {"Installation - ", std::string(ListText(InstallationTexts, f.comInstallation))},
  };
  // Each block's heading stays on the page of its lines.
  const double line = page.LineHeight();
  // The heading and the nine input rows, 10 lines at the 13 pt still set from the title.
  page.KeepTogether(static_cast<double>(1 + std::size(inputs)) * line);
  PrintHeading(page, "Input Data:");
  for (const auto& [label, value] : inputs) PrintAtColumns(page, {{8, label}, {40, value}});

  page.EndLine();
  // The 4 are the heading, the air valve label, the valve's text and the collector title; with the
  // three dimensions the block takes 7 lines.
  page.KeepTogether(static_cast<double>(4 + report.collector.size()) * line);
  PrintHeading(page, "Calculated results:");
  PrintLine(page, 8, "Air valve - ");
  PrintLine(page, 8, text::Trim(report.requiredValve));
  PrintLine(page, 8, "Optimum collector dimensions:");
  for (const std::string& dimension : report.collector) {
    PrintAtColumns(page, {{8, "Collector dimensions - "}, {40, text::Trim(dimension)}});
  }

  // Beside the texts; under a grown head it moves down and keeps its proportions in the room.
  constexpr PageRect Drawing{130, 140, 55, 90};
  // Only codes 0 and 1 have a picture; with any other code, such as -1 for no selection, the space
  // beside the texts stays empty.
  if (f.comInstallation == 0) page.PlacePicture(PagePicture::TurbineInstallation, Drawing, 0);
  if (f.comInstallation == 1) page.PlacePicture(PagePicture::SubmersibleInstallation, Drawing, 0);

  page.SetCurrentX(0);
  page.SetCurrentY(FootY);
  PrintPageFooter(page, foot);
}

}  // namespace qkiro::reports
