/*
 * Prints the deep well report onto a recording surface and compares the recorded calls with the
 * expected ones. Report() supplies a filled-in form with its results; the tests then look at the
 * page head alone, the body in exact order, and the body for each choice of installation. Entered
 * numbers are printed as typed, followed by the unit that their list's code selects, and no value
 * is converted.
 */
#include "core/reports/deep_well_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/core/sample_page.h"

namespace qkiro::reports {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The window as the user left it: entries typed after the last save, blanks around some.
DeepWellReport Report() {
  DeepWellReport report;
  // A reference, so that the assignments below fill the form inside the report that is returned.
  DeepWellFormData& f = report.form;
  f.txtProject = "Borehole 7 ";
  f.txtDesigner = " T. Mokoena";
  f.dtpDate = {2026, 3, 3};
  f.txtDescription = "Farm supply";
  f.txtFlowrate = " 200 ";
  // The codes are positions in their lists counted from 0. This one prints as m³/s, which agrees
  // with FlowUnits; in PumpFlowUnits code 2 would be ft³/h.
  f.comFlowrate = 2;
  f.txtHead = "30";
  f.txtGroundLevel = "100";
  f.txtWaterRestLevel = "95";
  f.txtOperatingLevel = "80";
  f.txtPumpLevel = "70";
  f.txtDiameterDW = "200";
  f.comHeadUnits = 0;
  // Levels have a unit list apart from the head's, so the body shows the head in m but all four
  // levels in ft.
  f.comLevelUnits = 1;
  f.comDiameterUnits = 0;
  f.comFluidType = 1;
  f.comInstallation = 1;
  report.fileLabel = "C:\\Wells\\borehole-7.qdw";
  report.requiredValve = " Quellair 50 mm D-060 ";
  report.collector = {"A = 0.300 m ", "B = 0.200 m", "C = 0.150 m"};
  return report;
}

using DeepWellReportTest = RecordedPageTest;

// Characters are 2 mm wide, so column n stands at 2 (n - 1) mm; a line is half its point size.
TEST_F(DeepWellReportTest, TheHeadShowsTheWindowsEntriesAndItsFileLabel) {
  PrintDeepWellPageHeader(page_, Report(), 1, {2026, 12, 12});
  std::vector<std::string> texts;
  for (const std::string& call : surface_.calls()) {
    // Only the texts are kept, without position and font, so that a change of layout in the head
    // does not break this test.
    if (call.starts_with("text ")) texts.push_back(TextOf(call));
  }
  // Values lose their outer blanks while labels such as "Designer : " keep theirs, and the project
  // name is put in capitals. The form's date is written out with its weekday; the print date, a
  // separate argument, takes the short form.
  EXPECT_THAT(
      texts,
      ElementsAre("QUELLAIR", "KIRO PROGRAM", "BOREHOLE 7", "Designer : ", "T. Mokoena",
                  "Filename :", "C:\\Wells\\borehole-7.qdw", "Date : ", "Tuesday, 3 March 2026",
                  "Description : ", "Farm supply", "Printed: 12 Dec 2026", "Page 1"));
}

// Labels at column 8, values at column 40, all in 13 pt; the texts trimmed, not reformatted.
TEST_F(DeepWellReportTest, TheBodyPrintsTheEntriesAndResultsAsShown) {
  PrintDeepWellReport(page_, Report(), Foot, 1, {2026, 12, 12});
  // Builds a recorded call from its changing parts. The font argument brings its own leading
  // blank, so " bold" gives "Times New Roman 13 bold" and "" leaves the plain font without a stray
  // blank.
  const auto text = [](const char* at, const char* font, const std::string& value) {
    return std::string("text ") + at + " | Times New Roman 13" + font + " | &H0 | " + value;
  };
  // Lines are 6.5 mm apart, and a step of 13 mm, as from 174.5 to 187.5, leaves one line blank.
  // The valve has its text on the line below its label, not in the value column, and each
  // collector line repeats the label. The picture comes after all the text.
  EXPECT_THAT(
      Body(),
      ElementsAre(
          text("12.0 103.0", " bold underline", "DEEP WELL ANALYSES:"),
          text("12.0 116.0", " bold", "Input Data:"),
          text("14.0 122.5", "", "Pump maximum flow rate - "), text("78.0 122.5", "", "200 m³/s"),
          text("14.0 129.0", "", "Pump operating head - "), text("78.0 129.0", "", "30 m"),
          text("14.0 135.5", "", "Ground level - "), text("78.0 135.5", "", "100 ft"),
          text("14.0 142.0", "", "Rest water level - "), text("78.0 142.0", "", "95 ft"),
          text("14.0 148.5", "", "Minimum operating level - "), text("78.0 148.5", "", "80 ft"),
          text("14.0 155.0", "", "Pump intake level - "), text("78.0 155.0", "", "70 ft"),
          text("14.0 161.5", "", "Deep well diameter - "), text("78.0 161.5", "", "200 mm"),
          text("14.0 168.0", "", "Fluid type - "), text("78.0 168.0", "", "Sewage"),
          text("14.0 174.5", "", "Installation - "),
          text("78.0 174.5", "", "Submersible/Deep well"),
          text("12.0 187.5", " bold", "Calculated results:"),
          text("14.0 194.0", "", "Air valve - "), text("14.0 200.5", "", "Quellair 50 mm D-060"),
          text("14.0 207.0", "", "Optimum collector dimensions:"),
          text("14.0 213.5", "", "Collector dimensions - "), text("78.0 213.5", "", "A = 0.300 m"),
          text("14.0 220.0", "", "Collector dimensions - "), text("78.0 220.0", "", "B = 0.200 m"),
          text("14.0 226.5", "", "Collector dimensions - "), text("78.0 226.5", "", "C = 0.150 m"),
          "picture submersible installation 130.0 140.0 55.0 90.0"));
  EXPECT_EQ(surface_.pages(), 1);
  // Body() ends with the picture, so the foot has to be looked for in the full list of calls.
  EXPECT_EQ(surface_.calls().back(), "line 8.0 282.5 193.0 282.5 | &H0") << "the foot ends it";
}

// The drawing follows the installation list; an empty unit list leaves the value and a blank;
// a report before the sizing prints the reset captions, trimmed.
TEST_F(DeepWellReportTest, TheDrawingFollowsTheInstallationAndEmptyListsPrintNothing) {
  struct Case {
    int installation;
    const char* listText;  // printed after "Installation - "
    const char* picture;   // nothing when empty
  };
  // Installation -1 means that nothing is chosen: the label stays, but there is neither a value
  // nor a drawing.
  for (const Case c :
       {Case{0, "Vertical turbine pump", "picture turbine installation 130.0 140.0 55.0 90.0"},
        Case{1, "Submersible/Deep well", "picture submersible installation 130.0 140.0 55.0 90.0"},
        Case{-1, "", ""}}) {
    SCOPED_TRACE(c.installation);
    // A new surface in each pass keeps the pictures of earlier cases out of the comparison.
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    DeepWellReport report = Report();
    report.form.comInstallation = c.installation;
    report.form.comHeadUnits = -1;
    report.requiredValve = "Air valve required";
    report.collector = {"A = ", "B = ", "C = "};
    PrintDeepWellReport(page, report, Foot, 1, {2026, 12, 12});
    std::vector<std::string> pictures;
    std::vector<std::string> texts;
    for (const std::string& call : surface.calls()) {
      // The second condition leaves out any picture on the page that is not an installation
      // drawing.
      if (call.starts_with("picture ") && call.find("installation") != std::string::npos) {
        pictures.push_back(call);
      }
      if (call.starts_with("text ")) texts.push_back(TextOf(call));
    }
    EXPECT_EQ(pictures,
              c.picture[0] == 0 ? std::vector<std::string>{} : std::vector<std::string>{c.picture});
    // This is the head's "30" with the blank that would separate it from its unit. Trimming the
    // joined text would lose that blank.
    EXPECT_THAT(texts, Contains("30 "));
    EXPECT_THAT(texts, Contains("Air valve required"));
    EXPECT_THAT(texts, Contains("A ="));
    // The value is recorded directly after its label. With nothing chosen an empty text is still
    // recorded there, so the entry after the label is "" and not the next line's label.
    const auto label = std::ranges::find(texts, "Installation - ");
    ASSERT_NE(label, texts.end());
    EXPECT_EQ(*(label + 1), c.listText);
  }
}

}  // namespace
}  // namespace qkiro::reports
