/*
 * Checks what NewPipelineProject does when it starts an empty project: it takes the program state,
 * the project record image and a date, resets state and record, and returns a FormFill, the
 * ordered steps that set up the windows. USUnits, SystemType and CurrencyDollar must be set on the
 * state before the call, because they choose the defaults, the layout and the currency label. Most
 * checks look up a step by window, control and action, while one test compares the full step list
 * in order. State and record image are separate objects that the call treats differently, so they
 * are checked separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/pipeline_project.h"
#include "core/model/record_copy.h"
#include "core/shell/session.h"
#include "core/text/fixed_text.h"
#include "support/core/fill_lines.h"

namespace qkiro {
namespace {

// The date is an argument of the call, so the expected date step and the stored "2026/12/12" stay
// the same whatever day the tests run.
const text::Date kToday{2026, 12, 12};

std::string TextOf(const FormFill& fill, ProjectWindow window, const char* control,
                   int element = -1) {
  const FillStep* step = fill.Step(window, control, FillAction::Text, element);
  return step ? step->text : "<none>";
}

// A missing step gives -99, a value that no case expects, so a list index that was never written
// fails the comparison instead of passing as index 0.
int IndexOf(const FormFill& fill, ProjectWindow window, const char* control) {
  const FillStep* step = fill.Step(window, control, FillAction::ListIndex);
  return step ? step->value : -99;
}

TEST(NewPipelineProject, FillsTheDefaultsOfEachUnitSystem) {
  // One row holds the expected results for one value of USUnits. lengthUnit is shared by
  // elevation, release distance, both coordinates and the diameters, so those lists must move
  // together; the pump flow, head and valve area lists have their own fields.
  struct Case {
    std::int16_t usUnits;
    const char* flow;
    int flowUnit;
    const char* fill;
    int fillUnit;
    const char* elevation;
    const char* pressure;
    int pressureUnit;
    const char* spacing;
    const char* temperature;
    int temperatureUnit;
    const char* roughness;
    int roughnessUnit;
    int lengthUnit;
    int pumpFlowUnit;
    int headUnit;
    int valveUnit;
    const char* secondClass;
    const char* secondSize;
  };
  // The second row cannot be computed from the first with one factor: 1000 becomes 3280 (times
  // 3.28), 600 becomes 1968.5 (nearer to 3.2808), and the temperatures 20 and 50 are separate
  // defaults, not a conversion. Changing a default in one system therefore means setting the other
  // by hand.
  const Case cases[] = {
      {0, "0", 1, "0.5", 0, "1000", "20", 0, "600", "20", 0, "0.03", 0, 0, 0, 0, 0,
       "16 bar (232 Psi)", "Standarize on 25 mm"},
      {1, "0", 4, "1.64", 2, "3280", "2.9", 2, "1968.5", "50", 1, "0.0012", 1, 2, 2, 1, 1,
       "PN19 (275 Psi)", "Standarize on 1''"},
  };
  for (const Case& c : cases) {
    ProjectState state;
    state.USUnits = c.usUnits;
    // The system has to be Pumping here, because comFlowUnits, comHeadUnits and txtH are not among
    // the steps of a gravitation project and their lookups would find nothing.
    state.SystemType = Stored(SystemKind::Pumping);
    RecordImages images;
    const FormFill fill = NewPipelineProject(state, images.project, kToday);

    EXPECT_EQ(TextOf(fill, ProjectWindow::General, "txtFlowrate"), c.flow);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::General, "comFlowrate"), c.flowUnit);
    EXPECT_EQ(TextOf(fill, ProjectWindow::General, "txtFillrate"), c.fill);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::General, "comFillrate"), c.fillUnit);
    EXPECT_EQ(TextOf(fill, ProjectWindow::General, "txtElevation"), c.elevation);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::General, "comElevationUnits"), c.lengthUnit);
    EXPECT_EQ(TextOf(fill, ProjectWindow::General, "txtDPressure"), c.pressure);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::General, "comDPressure"), c.pressureUnit);
    EXPECT_EQ(TextOf(fill, ProjectWindow::General, "txtReleaseDistance"), c.spacing);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::General, "comReleaseDistanceUnit"), c.lengthUnit);
    EXPECT_EQ(TextOf(fill, ProjectWindow::General, "txtTemperature"), c.temperature);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::General, "comTemperatureUnit"), c.temperatureUnit);
    EXPECT_EQ(TextOf(fill, ProjectWindow::General, "txtKValue"), c.roughness);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::General, "comKValueUnit"), c.roughnessUnit);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::General, "comPipeMaterial"), 2);
    // The scroll value and its caption are two separate steps, so both are checked: 15 on the
    // scroll bar must show as "15%" beside it.
    EXPECT_EQ(fill.Step(ProjectWindow::General, "vscRupture", FillAction::ScrollValue)->value, 15);
    EXPECT_EQ(fill.Step(ProjectWindow::General, "lblRupture", FillAction::Caption)->text, "15%");
    EXPECT_EQ(IndexOf(fill, ProjectWindow::Profile, "comCoordinatesUnitX"), c.lengthUnit);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::Profile, "comCoordinatesUnitY"), c.lengthUnit);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::Profile, "comDiameterUnits"), c.lengthUnit);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::Profile, "comAD"), c.valveUnit);
    // Both unit systems get the same two entries, each with a leading space; only the selected
    // index, checked above, depends on the system.
    EXPECT_EQ(fill.Step(ProjectWindow::Profile, "comAD", FillAction::ListItems)->items,
              (std::vector<std::string>{" mm\u00B2", " in\u00B2"}));
    EXPECT_EQ(fill.Step(ProjectWindow::Profile, "optArea", FillAction::Select)->value, 1);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::Economic, "comFlowUnits"), c.pumpFlowUnit);
    EXPECT_EQ(IndexOf(fill, ProjectWindow::Economic, "comHeadUnits"), c.headUnit);
    EXPECT_EQ(TextOf(fill, ProjectWindow::Economic, "txtH", 5), "0");
    EXPECT_EQ(TextOf(fill, ProjectWindow::Economic, "txtDiscountRate"), "5");
    EXPECT_EQ(TextOf(fill, ProjectWindow::Economic, "txtEscalation"), "6");
    EXPECT_EQ(fill.Step(ProjectWindow::Economic, "vscPeriod", FillAction::ScrollValue)->value, 20);
    EXPECT_EQ(fill.Step(ProjectWindow::Economic, "optYes", FillAction::Select)->value, 1);
    // Entry 1 is checked because entry 0 is the general choice, "Calculate automatically" here and
    // "Not Standardized" in the next list. The first real class or size comes after it and is
    // worded for the unit system.
    EXPECT_EQ(fill.Step(ProjectWindow::General, "comValveClass", FillAction::ListItems)->items[1],
              c.secondClass);
    EXPECT_EQ(fill.Step(ProjectWindow::General, "comStandarized", FillAction::ListItems)->items[1],
              c.secondSize);
    EXPECT_EQ(fill.Step(ProjectWindow::General, "dtpDate", FillAction::Date)->date, kToday);

    // The US water-sales unit is per gal (USA); the pumping project does not write it.
    EXPECT_EQ(state.WaterVolumeUnit, c.usUnits ? 4 : 0);
    // The state stores the date as fixed-width text: ten characters of date and ten spaces make
    // 20, so a comparison without the padding would fail.
    EXPECT_EQ(state.ProjectDate, "2026/12/12" + std::string(10, ' '));
    EXPECT_EQ(state.EconomicDataActive, 1);
  }
}

TEST(NewPipelineProject, LaysOutEachSystemTypeWithItsFirstPoint) {
  // The pump flag drives four opposite expectations below: which of the two frames is visible, and
  // which group of economic inputs is written or left out.
  struct Case {
    SystemKind system;
    const char* banner;
    bool pump;
    int buttonsTop;
    int height;
    ControlKind firstKind;
    const char* firstKindText;
  };
  // The buttons and the window height do not shift by the same amount: between the two systems the
  // top changes by 1260 (4680 to 3420) and the height by 1290 (5820 to 4530). Each needs its own
  // expected number.
  const Case cases[] = {
      {SystemKind::Pumping, "PUMPING SYSTEM", true, 4680, 5820, ControlKind::Pumpstation,
       "Pumpstation"},
      {SystemKind::Gravitation, "GRAVITATION SYSTEM", false, 3420, 4530, ControlKind::Reservoir,
       "Reservoir"},
  };
  for (const Case& c : cases) {
    ProjectState state;
    state.SystemType = Stored(c.system);
    // This makes both currency labels "$"; with the flag left at its default they read "R", as the
    // full listing further down shows.
    state.CurrencyDollar = 1;
    RecordImages images;
    const FormFill fill = NewPipelineProject(state, images.project, kToday);

    // An empty control name addresses the window itself, here for its caption and below for the
    // height of the economic window.
    EXPECT_EQ(fill.Step(ProjectWindow::Main, "", FillAction::Caption)->text,
              "  QUELLAIR KIRO PROGRAM ()");
    EXPECT_EQ(fill.Step(ProjectWindow::Main, "lblSystem", FillAction::Caption)->text, c.banner);
    EXPECT_EQ(fill.Step(ProjectWindow::Economic, "fraPump", FillAction::Visible)->value,
              c.pump ? 1 : 0);
    EXPECT_EQ(fill.Step(ProjectWindow::Economic, "fraGravitation", FillAction::Visible)->value,
              c.pump ? 0 : 1);
    EXPECT_EQ(fill.Step(ProjectWindow::Economic, "fraButtons", FillAction::Top)->value,
              c.buttonsTop);
    EXPECT_EQ(fill.Step(ProjectWindow::Economic, "", FillAction::Height)->value, c.height);
    EXPECT_EQ(fill.Step(ProjectWindow::General, "lblFileName", FillAction::Caption)->text,
              "Quellair (New project file)");
    EXPECT_EQ(fill.Step(ProjectWindow::Economic, "lblCurrencyUnit", FillAction::Caption)->text,
              "$");
    EXPECT_EQ(fill.Step(ProjectWindow::Economic, "lblCurrencyUnit1", FillAction::Caption)->text,
              "$");
    // Only the economic group of the system type is written.
    EXPECT_EQ(
        fill.Find(ProjectWindow::Economic, "txtWaterCost", FillAction::Text) == FormFill::npos,
        c.pump);
    // Find returns npos when no such step exists. For Pumping, txtPumphours must be found, so the
    // left side is false and matches !c.pump, while txtWaterCost above must be absent.
    EXPECT_EQ(
        fill.Find(ProjectWindow::Economic, "txtPumphours", FillAction::Text) == FormFill::npos,
        !c.pump);

    EXPECT_EQ(state.PointCount, 2);
    // The kind of the first point depends on the system and is set in the state only. The record
    // image still holds Nothing at the same index after the call, so the two must not be expected
    // to agree here.
    EXPECT_EQ(state.ControlPointKind[1], Stored(c.firstKind));
    EXPECT_EQ(images.project.ControlPointKind[1], Stored(ControlKind::Nothing)) << "in the record";
    const ProfileGridContent& grid =
        fill.Step(ProjectWindow::Profile, "msgProfile", FillAction::ShowProfileGrid)->grid;
    // Two points give three rows, because row 0 comes before the points and point 1 sits in row 1.
    // This is an ASSERT since the lines below index rows 1 and 2.
    ASSERT_EQ(grid.rows.size(), 3u);
    EXPECT_EQ(text::Trim(grid.rows[1][5]), c.firstKindText);
    EXPECT_EQ(text::Trim(grid.rows[2][5]), "Nothing");
    EXPECT_EQ(grid.rows[2][2], "0");
    EXPECT_EQ(grid.rows[2][6], "");  // the empty-cell marker shows as an empty cell

    // Flags after the windows; then the new-pipeline option and the last tidying.
    const std::size_t flags = fill.Find(ProjectWindow::Main, "", FillAction::Flags);
    // Stops the test when there is no flags step, because npos would otherwise be used as an index
    // into the steps.
    ASSERT_NE(flags, FormFill::npos);
    EXPECT_EQ(fill.steps[flags].flags.PipelineProjectOpen, 1);
    EXPECT_EQ(fill.steps[flags].flags.PipelineProjectSaved, 0);
    EXPECT_EQ(fill.steps[flags].flags.ExistingPipeline, 0);
    // Find returns positions in the step list, so comparing them checks the order: the general
    // window is shown first, then the flags are set, then optNew is selected.
    EXPECT_GT(flags, fill.Find(ProjectWindow::General, "", FillAction::Visible));
    EXPECT_LT(flags, fill.Find(ProjectWindow::Profile, "optNew", FillAction::Select));
    // The sequence ends with the economic window and value 0, which the full listing below shows
    // as hiding that window.
    EXPECT_EQ(fill.steps.back().window, ProjectWindow::Economic);
    EXPECT_EQ(fill.steps.back().value, 0);
  }
}

// A metric gravitation project: every write of the new project, in order.
TEST(NewPipelineProject, FillsEveryWindowInTheOrderOfItsWrites) {
  // Only SystemType is set. The default state supplies the rest, which gives unit index 0 in the
  // lists and "R" as the currency label.
  ProjectState state;
  state.SystemType = Stored(SystemKind::Gravitation);
  RecordImages images;
  const FormFill fill = NewPipelineProject(state, images.project, kToday);
  // The whole list is compared, so an added, dropped or moved step fails, including the second
  // "frmPG. Visible 0" at the end. FillLines writes a step as window, dot, control, action and
  // value, and a window's own step has nothing after the dot. Long entries are split into adjacent
  // literals that join into one string; a comma between them would add an element.
  EXPECT_EQ(testing::FillLines(fill),
            (std::vector<std::string>{
                "MDIProject. Caption \"  QUELLAIR KIRO PROGRAM ()\"",
                "MDIProject.lblSystem Caption \"GRAVITATION SYSTEM\"",
                "frmPG.fraPump Visible 0",
                "frmPG.fraGravitation Visible 1",
                "frmPG.fraButtons Top 3420",
                "frmPG. Height 4530",
                "frmGeneral.lblFileName Caption \"Quellair (New project file)\"",
                "frmGeneral.txtProject Text \"\"",
                "frmGeneral.txtDesigner Text \"\"",
                "frmGeneral.dtpDate Date 2026/12/12",
                "frmGeneral.txtDescription Text \"\"",
                "frmGeneral.comFluidType ListIndex 0",
                "frmGeneral.comPipeMaterial ListIndex 2",
                "frmGeneral.txtKValue Text \"0.03\"",
                "frmGeneral.comKValueUnit ListIndex 0",
                "frmGeneral.vscRupture ScrollValue 15",
                "frmGeneral.lblRupture Caption \"15%\"",
                "frmGeneral.txtFlowrate Text \"0\"",
                "frmGeneral.comFlowrate ListIndex 1",
                "frmGeneral.txtFillrate Text \"0.5\"",
                "frmGeneral.comFillrate ListIndex 0",
                "frmProfile.comDiameterUnits ListIndex 0",
                "frmProfile.comCoordinatesUnitX ListIndex 0",
                "frmProfile.comCoordinatesUnitY ListIndex 0",
                "frmProfile.optArea Select 1",
                "frmProfile.lblAD Caption \"Select the valve area units\"",
                "frmProfile.comAD ListItems \" mm\u00B2\" \" in\u00B2\"",
                "frmProfile.comAD ListIndex 0",
                "frmGeneral.txtDPressure Text \"20\"",
                "frmGeneral.comDPressure ListIndex 0",
                "frmGeneral.txtReleaseDistance Text \"600\"",
                "frmGeneral.comReleaseDistanceUnit ListIndex 0",
                "frmGeneral.comTemperatureUnit ListIndex 0",
                "frmGeneral.txtTemperature Text \"20\"",
                "frmGeneral.txtElevation Text \"1000\"",
                "frmGeneral.comElevationUnits ListIndex 0",
                "frmGeneral.comValveClass ListItems \"Calculate automatically\" \"16 bar (232 "
                "Psi)\" \"25 bar (363 Psi)\" \"40 bar (580 Psi)\" \"64 bar (928 Psi)\"",
                "frmGeneral.comValveClass ListIndex 0",
                "frmPG.comWaterVolumeUnit ListIndex 0",
                "frmPG.txtWaterCost Text \"0\"",
                "frmPG.txtDiscountRate Text \"5\"",
                "frmPG.txtEscalation Text \"6\"",
                "frmPG.vscPeriod ScrollValue 20",
                "frmPG.optYes Select 1",
                "frmPG.optNo Select 0",
                "frmPG.EnableEconomicInput Call",
                "frmPG.lblCurrencyUnit Caption \"R\"",
                "frmPG.lblCurrencyUnit1 Caption \"R\"",
                "frmGeneral.comStandarized ListItems \"Not Standardized\" \"Standarize on 25 mm\" "
                "\"Standarize on 50 mm\" \"Standarize on 80 mm\" \"Standarize on 100 mm\" "
                "\"Standarize on 150 mm\" \"Standarize on 200 mm\"",
                "frmGeneral.comStandarized ListIndex 0",
                "frmProfile.msgProfile Grid 3 rows",
                "frmPG. Visible 0",
                "frmGeneral. Visible 1",
                "frmGeneral. Top 0",
                "frmGeneral. Left 0",
                ". Flags ExistingPipeline=0 PipelineProjectOpen=1 PipelineProjectSaved=0",
                "frmProfile.optNew Select 1",
                "frmGeneral.sspRupture Visible 0",
                "frmProfile.SetProfilePictures Call",
                "MDIProject.lblProgessBar Visible 0",
                "frmPG. Visible 0",
            }));
}

// State and record image start with different values in the same fields, so the results show which
// side each value came from and whether it was cleared.
TEST(NewPipelineProject, KeepsNothingOfTheProjectBeforeButThePreferences) {
  ProjectState state;
  state.SystemType = Stored(SystemKind::Pumping);
  state.USUnits = 1;
  state.CurrencyDollar = 1;
  state.SoundOff = 1;
  state.PreferenceReserved = 3;
  state.GeneralReserved = 42;
  // The name fills its fixed width: 11 characters and 69 spaces make 80, the same width as the
  // blank name expected after the call.
  state.ProjectName = "Old project" + std::string(69, ' ');
  state.AccumulatedLength[3] = 99;
  state.PumpHead[2] = 55;
  RecordImages images;
  images.project.USUnits = 0;  // what the last opened file said
  images.project.CurrencyDollar = 0;
  images.project.SoundOff = 0;
  images.project.PreferenceReserved = 9;
  images.project.WaterSalesProfit = 3;
  images.project.OperatingFlowRate = 12;

  (void)NewPipelineProject(state, images.project, kToday);

  EXPECT_EQ(state.USUnits, 1);
  EXPECT_EQ(state.CurrencyDollar, 1);
  EXPECT_EQ(state.SoundOff, 1);
  // The state keeps 3 while the record image keeps its 9, checked below, so the call copies this
  // preference in neither direction. USUnits behaves the same way with 1 and 0.
  EXPECT_EQ(state.PreferenceReserved, 3);
  EXPECT_EQ(state.GeneralReserved, 42);
  EXPECT_EQ(images.project.USUnits, 0);
  EXPECT_EQ(images.project.PreferenceReserved, 9);
  // Unlike the preferences, this value travels: 42 was set only in the state, and after the call
  // the record image holds it too.
  EXPECT_EQ(images.project.GeneralReserved, 42);
  EXPECT_EQ(images.project.WaterSalesProfit, 0.0f);
  EXPECT_EQ(images.project.OperatingFlowRate, 0.0f);
  // Unused control values are filled with a marker instead of zero, and index 400 lies far beyond
  // the two points of a new project. IntakeSize below has its own marker, while AccumulatedLength
  // and PumpHead go back to plain zero.
  EXPECT_EQ(images.project.ControlPointValue[400], EmptyControlValue);
  // A cleared name is 80 spaces, not an empty string, because the field keeps its fixed width.
  EXPECT_EQ(state.ProjectName, std::string(80, ' '));
  EXPECT_EQ(state.AccumulatedLength[3], 0.0f);
  EXPECT_EQ(state.IntakeSize[3], EmptyIntakeSize);
  EXPECT_EQ(state.PumpHead[2], 0.0f);
}

}  // namespace
}  // namespace qkiro
