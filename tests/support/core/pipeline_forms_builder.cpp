#include "support/core/pipeline_forms_builder.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace qkiro::testing {

ProfileGridRow GridRow(const std::string& description, const std::string& length,
                       const std::string& level, const std::string& diameter,
                       const std::string& kind, const std::string& value) {
  return ProfileGridRow{"", description, length, level, diameter, kind, value, "", "", ""};
}

PipelineForms ValidPipelineForms(SystemKind kind, const std::string& fileLabel) {
  PipelineForms f;
  GeneralFormData& g = f.general;
  g.txtProject = "Rising main 7";
  g.txtDesigner = "T. Mokoena";
  g.txtDescription = "Works to the hill reservoir";
  g.txtKValue = "0.03";
  g.txtFlowrate = "100";
  g.txtFillrate = "0.5";
  g.txtDPressure = "20";
  g.txtReleaseDistance = "600";
  g.txtTemperature = "20";
  g.txtElevation = "1000";
  g.dtpDate = text::Date{2024, 3, 15};
  g.comFluidType = 0;
  g.comPipeMaterial = 2;
  g.comKValueUnit = 0;
  g.comFlowrate = 1;
  g.comFillrate = 0;
  g.comDPressure = 0;
  g.comReleaseDistanceUnit = 0;
  g.comTemperatureUnit = 0;
  g.comElevationUnits = 0;
  g.comValveClass = 0;
  g.comStandarized = 0;
  g.vscRupture = 15;
  g.lblFileName = fileLabel;

  EconomicFormData& e = f.economic;
  e.txtDiscountRate = "5";
  e.txtEscalation = "6";
  e.txtPumphours = "12";
  e.txtEnergyCost = "1.5";
  e.txtWaterCost = "0.01";
  e.txtH = {"50", "48", "45", "40", "33", "25"};
  e.txtQ = {"0", "20", "40", "60", "80", "100"};
  e.txtEfficiency = {"40", "60", "70", "75", "72", "65"};
  e.vscPeriod = 20;
  e.optYes = true;
  e.optNo = false;

  ProfileFormData& p = f.profile;
  if (kind == SystemKind::Pumping) {
    p.rows = {GridRow("Pump station", "0", "100", "200", "Pumpstation"),
              GridRow("High point", "500", "120", "200", "Nothing"),
              GridRow("Hill reservoir", "1200", "110", "200", "Reservoir", "115")};
  } else {
    p.rows = {GridRow("Dam", "0", "150", "300", "Reservoir", "155"),
              GridRow("Valley", "800", "100", "300", "Drainage", "80"),
              GridRow("Town reservoir", "2000", "90", "300", "Reservoir", "95")};
  }
  return f;
}

ProjectState StateFor(SystemKind kind, const std::filesystem::path& file) {
  ProjectState state;
  state.SystemType = Stored(kind);
  state.EconomicDataActive = 1;
  state.ProjectFileName = file.string();
  return state;
}

ScratchFolder::ScratchFolder() {
  static std::atomic<unsigned> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("qkiro-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace qkiro::testing
