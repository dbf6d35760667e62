#include "support/core/sample_project.h"

#include <cstdint>
#include <iostream>

#include "support/core/pipeline_forms_builder.h"

namespace qkiro::testing {

PipelineForms SampleForms(const SampleAuthor& author, const SampleLine& line,
                          const std::string& fileLabel) {
  PipelineForms f;
  GeneralFormData& g = f.general;
  g.txtProject = line.project;
  g.txtDesigner = author.designer;
  g.txtDescription = line.description;
  g.dtpDate = author.date;
  g.comFluidType = 0;  // water
  g.comPipeMaterial = 2;
  g.txtKValue = "0.1";
  g.comKValueUnit = 0;  // mm
  g.txtFlowrate = line.flowrate;
  g.comFlowrate = line.flowrateUnit;
  g.txtFillrate = "0.3";
  g.comFillrate = 0;  // m/s
  g.vscRupture = line.rupture;
  g.txtDPressure = line.dPressure;
  g.comDPressure = line.dPressureUnit;
  g.txtReleaseDistance = line.releaseDistance;
  g.comReleaseDistanceUnit = line.releaseDistanceUnit;
  g.txtTemperature = author.temperature;
  g.comTemperatureUnit = 0;
  g.txtElevation = line.elevation;
  g.comElevationUnits = 0;
  g.comValveClass = 0;
  g.comStandarized = 0;
  g.lblFileName = fileLabel;

  EconomicFormData& e = f.economic;
  e.txtDiscountRate = "8";
  e.txtEscalation = "6";
  e.vscPeriod = 20;
  e.optYes = true;
  e.optNo = false;
  return f;
}

SampleLine HillMain(const std::string& project, const std::string& description) {
  return {.project = project,
          .description = description,
          .flowrate = "250",
          .flowrateUnit = 3,  // l/s
          .rupture = 20,
          .dPressure = "30",
          .dPressureUnit = 0,  // kPa
          .releaseDistance = "800",
          .releaseDistanceUnit = 0,  // m
          .elevation = "1200"};
}

void SetSamplePump(PipelineForms& forms, const SamplePump& pump) {
  EconomicFormData& e = forms.economic;
  e.txtPumphours = pump.pumpHours;
  e.txtEnergyCost = pump.energyCost;
  e.txtH = pump.head;
  e.txtQ = pump.flow;
  e.txtEfficiency = pump.efficiency;
  e.comFlowUnits = 0;  // m³/h
  e.comHeadUnits = 0;  // m
  e.txtWaterCost = "0.5";
}

PipelineForms DamLineForms(const SampleAuthor& author, const std::string& project,
                           const std::string& flowrate, const std::vector<ProfileGridRow>& lower,
                           const std::string& fileLabel) {
  PipelineForms f =
      SampleForms(author,
                  {.project = project,
                   .description = "Gravity main from the dam outlet to the town reservoir",
                   .flowrate = flowrate,
                   .flowrateUnit = 0,  // Ml/day
                   .rupture = 25,
                   .dPressure = "0.25",
                   .dPressureUnit = 1,  // bar
                   .releaseDistance = "1",
                   .releaseDistanceUnit = 1,  // km
                   .elevation = "1500"},
                  fileLabel);
  EconomicFormData& e = f.economic;
  e.txtWaterCost = "0.8";
  e.comWaterVolumeUnit = 1;  // per m³
  e.txtPumphours = "0";
  e.txtEnergyCost = "0";
  e.txtH = {"0", "0", "0", "0", "0", "0"};
  e.txtQ = {"0", "0", "0", "0", "0", "0"};
  e.txtEfficiency = {"0", "0", "0", "0", "0", "0"};

  f.profile.comCoordinatesUnitX = 1;  // km
  std::vector<ProfileGridRow>& rows = f.profile.rows;
  rows = {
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
  };
  rows.insert(rows.end(), lower.begin(), lower.end());
  return f;
}

bool SaveSampleProject(const std::filesystem::path& file, SystemKind kind,
                       const PipelineForms& forms, std::string_view tool) {
  std::filesystem::remove(file);
  ProjectState state;
  state.SystemType = Stored(kind);
  state.ProjectFileName = file.string();
  ProjectRecord image;
  const SaveOutcome saved = SaveProject(forms, state, image);
  if (saved.status != SaveStatus::Written) {
    std::cerr << tool << ": " << file.string() << " was not written";
    if (saved.failure) std::cerr << ": " << saved.failure->text;
    std::cerr << "\n";
    return false;
  }
  return true;
}

}  // namespace qkiro::testing
