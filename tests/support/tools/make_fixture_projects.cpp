// make-fixture-projects FOLDER
//
// Writes the project files the golden analysis tests open, through the core's own save path
// as the Save command stores a project from its windows: "pumping-20.qla", a 20-point rising
// main from a pump station to a hill reservoir, "gravitation.qla", a 16-point supply line
// from a dam to a town reservoir with its distances in kilometres, "short-spacing.qla", the
// rising main with a release spacing the input check refuses, and "ridges.qla", a short
// rising main over a steep ridge and a nearly level crest on which the optimisation acts by
// each of its rules.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/model/pipeline_project.h"
#include "support/core/pipeline_forms_builder.h"

namespace {

using namespace qkiro;
using testing::GridRow;

PipelineForms CommonForms(const std::string& file) {
  PipelineForms f;
  GeneralFormData& g = f.general;
  g.txtDesigner = "N. Dlamini";
  g.dtpDate = text::Date{2024, 5, 20};
  g.comFluidType = 0;
  g.comPipeMaterial = 2;
  g.txtKValue = "0.1";
  g.comKValueUnit = 0;
  g.txtFillrate = "0.3";
  g.comFillrate = 0;
  g.txtTemperature = "18";
  g.comTemperatureUnit = 0;
  g.comValveClass = 0;
  g.comStandarized = 0;
  g.lblFileName = file;

  EconomicFormData& e = f.economic;
  e.txtDiscountRate = "8";
  e.txtEscalation = "6";
  e.vscPeriod = 20;
  e.optYes = true;
  e.optNo = false;
  return f;
}

PipelineForms PumpingForms(const std::string& file) {
  PipelineForms f = CommonForms(file);
  GeneralFormData& g = f.general;
  g.txtProject = "Hill reservoir rising main";
  g.txtDescription = "Pump station to the hill reservoir, with a village off-take";
  g.txtFlowrate = "250";
  g.comFlowrate = 3;  // l/s
  g.vscRupture = 20;
  g.txtDPressure = "30";
  g.comDPressure = 0;  // kPa
  g.txtReleaseDistance = "800";
  g.comReleaseDistanceUnit = 0;  // m
  g.txtElevation = "1200";
  g.comElevationUnits = 0;

  EconomicFormData& e = f.economic;
  e.txtPumphours = "18";
  e.txtEnergyCost = "1.2";
  e.txtH = {"150", "145", "138", "126", "110", "90"};
  e.txtQ = {"0", "300", "600", "900", "1200", "1500"};
  e.txtEfficiency = {"45", "65", "76", "80", "77", "68"};
  e.comFlowUnits = 0;  // m³/h
  e.comHeadUnits = 0;  // m
  e.txtWaterCost = "0.5";

  f.profile.rows = {
      GridRow("Pump station", "0", "1200", "450", "Pumpstation"),
      GridRow("Road crossing", "350", "1206", "450", "Nothing"),
      GridRow("Ridge A", "900", "1221", "450", "Nothing"),
      GridRow("Stream", "1000", "1176", "450", "Drainage", "100"),
      GridRow("", "1750", "1204", "450", "Nothing"),
      GridRow("Isolating valve", "2300", "1232", "450", "Isolating"),
      GridRow("", "2800", "1222", "450", "Nothing"),
      GridRow("Long fall", "3900", "1190", "450", "Nothing"),
      GridRow("Low point", "4300", "1184", "400", "Drainage", "100"),
      GridRow("Non-return valve", "4700", "1196", "400", "Non-return"),
      GridRow("", "5200", "1210", "400", "Nothing"),
      GridRow("Village off-take", "5600", "1214", "400", "Off-take", "-20"),
      GridRow("Ridge B", "6100", "1236", "400", "Nothing"),
      GridRow("", "6500", "1230", "400", "Nothing"),
      GridRow("", "7300", "1212", "400", "Nothing"),
      GridRow("Railway", "7600", "1225", "400", "Nothing"),
      GridRow("", "8100", "1241", "400", "Nothing"),
      GridRow("Ridge C", "8600", "1252", "400", "Nothing"),
      GridRow("", "9000", "1247", "400", "Nothing"),
      GridRow("Hill reservoir", "9400", "1262", "400", "Reservoir", "1267"),
  };
  return f;
}

PipelineForms GravitationForms(const std::string& file) {
  PipelineForms f = CommonForms(file);
  GeneralFormData& g = f.general;
  g.txtProject = "Dam to town supply line";
  g.txtDescription = "Gravity main from the dam outlet to the town reservoir";
  g.txtFlowrate = "40";
  g.comFlowrate = 0;  // Ml/day
  g.vscRupture = 25;
  g.txtDPressure = "0.25";
  g.comDPressure = 1;  // bar
  g.txtReleaseDistance = "1";
  g.comReleaseDistanceUnit = 1;  // km
  g.txtElevation = "1500";
  g.comElevationUnits = 0;

  EconomicFormData& e = f.economic;
  e.txtWaterCost = "0.8";
  e.comWaterVolumeUnit = 1;  // per m³
  e.txtPumphours = "0";
  e.txtEnergyCost = "0";
  e.txtH = {"0", "0", "0", "0", "0", "0"};
  e.txtQ = {"0", "0", "0", "0", "0", "0"};
  e.txtEfficiency = {"0", "0", "0", "0", "0", "0"};

  f.profile.comCoordinatesUnitX = 1;  // km
  f.profile.rows = {
      GridRow("Dam outlet", "0", "1500", "600", "Reservoir", "1512"),
      GridRow("", "0.6", "1490", "600", "Nothing"),
      GridRow("Scour", "1.5", "1462", "600", "Drainage", "150"),
      GridRow("", "2.1", "1471", "600", "Nothing"),
      GridRow("Ridge", "2.7", "1476", "600", "Nothing"),
      GridRow("", "3.5", "1458", "600", "Nothing"),
      GridRow("River crossing", "4.3", "1430", "600", "Isolating + Drainage", "200"),
      GridRow("", "5", "1441", "600", "Nothing"),
      GridRow("Isolating valve", "5.4", "1449", "600", "Isolating"),
      GridRow("", "6.8", "1436", "600", "Nothing"),
      GridRow("Farm off-take", "7.6", "1425", "600", "Off-take", "-10"),
      GridRow("", "8.9", "1410", "500", "Nothing"),
      GridRow("", "9.7", "1396", "500", "Nothing"),
      GridRow("", "10.4", "1404", "500", "Nothing"),
      GridRow("", "11.3", "1392", "500", "Nothing"),
      GridRow("Town reservoir", "12", "1380", "500", "Reservoir", "1386"),
  };
  return f;
}

PipelineForms RidgesForms(const std::string& file) {
  PipelineForms f = CommonForms(file);
  GeneralFormData& g = f.general;
  g.txtProject = "Ridge and crest rising main";
  g.txtDescription = "Steep ridge, level crest and a fall to the reservoir";
  g.txtFlowrate = "50";
  g.comFlowrate = 3;  // l/s
  g.vscRupture = 100;
  g.txtDPressure = "50";
  g.comDPressure = 0;  // kPa
  g.txtReleaseDistance = "1000";
  g.comReleaseDistanceUnit = 0;  // m
  g.txtElevation = "100";
  g.comElevationUnits = 0;

  EconomicFormData& e = f.economic;
  e.txtPumphours = "12";
  e.txtEnergyCost = "1.2";
  e.txtH = {"80", "76", "70", "62", "50", "35"};
  e.txtQ = {"0", "50", "100", "150", "200", "250"};
  e.txtEfficiency = {"40", "60", "72", "75", "70", "60"};
  e.comFlowUnits = 0;  // m³/h
  e.comHeadUnits = 0;  // m
  e.txtWaterCost = "0.5";

  f.profile.rows = {
      GridRow("Pump station", "0", "100", "300", "Pumpstation"),
      GridRow("Ridge foot", "300", "160", "300", "Nothing"),
      GridRow("Ridge top", "380", "160.8", "300", "Nothing"),
      GridRow("Valley", "1400", "150", "300", "Nothing"),
      GridRow("Crest", "2000", "150.00006", "300", "Nothing"),
      GridRow("Crest end", "3000", "150", "300", "Nothing"),
      GridRow("Fall foot", "3500", "110", "300", "Nothing"),
      GridRow("Reservoir", "4000", "130", "300", "Reservoir", "134"),
  };
  return f;
}

bool Save(const std::filesystem::path& file, SystemKind kind, const PipelineForms& forms) {
  std::filesystem::remove(file);
  ProjectState state;
  state.SystemType = static_cast<std::int16_t>(kind);
  state.ProjectFileName = file.string();
  RecordImages images;
  const SaveOutcome saved = SaveProject(forms, state, images);
  if (saved.status != SaveStatus::Written) {
    std::cerr << "make-fixture-projects: " << file.string() << " was not written";
    if (saved.failure) std::cerr << ": " << saved.failure->text;
    std::cerr << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-fixture-projects FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path pumping = folder / "pumping-20.qla";
  const std::filesystem::path gravitation = folder / "gravitation.qla";
  const std::filesystem::path shortSpacing = folder / "short-spacing.qla";
  const std::filesystem::path ridges = folder / "ridges.qla";
  PipelineForms refused = PumpingForms(shortSpacing.filename().string());
  refused.general.txtReleaseDistance = "50";
  const bool ok = Save(pumping, SystemKind::Pumping, PumpingForms(pumping.filename().string())) &&
                  Save(gravitation, SystemKind::Gravitation,
                       GravitationForms(gravitation.filename().string())) &&
                  Save(shortSpacing, SystemKind::Pumping, refused) &&
                  Save(ridges, SystemKind::Pumping, RidgesForms(ridges.filename().string()));
  return ok ? 0 : 1;
}
