/*
 * Turns entries held as typed text into the form structures of a pipeline project. GridRows makes
 * the profile's rows, EnteredForms joins them to the general and economic windows' fields, and
 * ValidPipelineForms feeds it one complete set of entries for the kind asked for. StateFor gives
 * the ProjectState that goes with those forms. ScratchFolder stands apart and gives a test a
 * directory to save into.
 */
#include "support/core/pipeline_forms_builder.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace qkiro::testing {

ProfileGridRow GridRow(const std::string& description, const std::string& length,
                       const std::string& level, const std::string& diameter,
                       const std::string& kind, const std::string& value) {
  // The cells are filled by position, so their order must follow the fields of ProfileGridRow; the
  // three after the value stay blank.
  return ProfileGridRow{"", description, length, level, diameter, kind, value, "", "", ""};
}

std::vector<ProfileGridRow> GridRows(std::span<const GridPoint> points) {
  std::vector<ProfileGridRow> rows;
  rows.reserve(points.size());
  for (const GridPoint& p : points) {
    // The grid holds the kind as its name, so the enum is first turned into its stored code and
    // the name looked up from that.
    rows.push_back(GridRow(p.description, p.length, p.level, p.diameter,
                           std::string(ControlKindName(Stored(p.kind))), p.value));
  }
  return rows;
}

// Texts are copied as they are, with no parsing or checking, so a test can also pass entries that
// the input check should refuse. List indexes set to a constant here cannot be varied through the
// entries; change them on the returned forms.
PipelineForms EnteredForms(const ProjectAuthor& author, const LineEntries& line,
                           const EconomyEntries& economy, const ProfileEntries& profile) {
  PipelineForms f;
  GeneralFormData& g = f.general;
  g.txtProject = line.project;
  g.txtDesigner = author.designer;
  g.txtDescription = line.description;
  g.dtpDate = author.date;
  g.comFluidType = 0;  // water
  g.comPipeMaterial = 2;
  g.txtKValue = line.kValue;
  g.comKValueUnit = 0;  // mm
  g.txtFlowrate = line.flowrate;
  g.comFlowrate = line.flowrateUnit;
  g.txtFillrate = line.fillrate;
  g.comFillrate = 0;  // m/s
  g.vscRupture = line.rupture;
  g.txtDPressure = line.dPressure;
  g.comDPressure = line.dPressureUnit;
  g.txtReleaseDistance = line.releaseDistance;
  g.comReleaseDistanceUnit = line.releaseDistanceUnit;
  g.txtTemperature = author.temperature;
  g.comTemperatureUnit = 0;  // °C
  g.txtElevation = line.elevation;
  g.comElevationUnits = 0;  // m
  g.comValveClass = 0;
  g.comStandarized = 0;

  EconomicFormData& e = f.economic;
  e.txtDiscountRate = economy.discountRate;
  e.txtEscalation = economy.escalation;
  e.vscPeriod = economy.period;
  e.txtPumphours = economy.pumpHours;
  e.txtEnergyCost = economy.energyCost;
  e.txtH = economy.head;
  e.txtQ = economy.flow;
  e.txtEfficiency = economy.efficiency;
  e.comFlowUnits = 0;  // m³/h
  e.comHeadUnits = 0;  // m
  e.txtWaterCost = economy.waterCost;
  e.comWaterVolumeUnit = economy.waterVolumeUnit;
  // The two option buttons are a pair, so they are set to opposite values. Yes here goes with the
  // EconomicDataActive of 1 that StateFor sets.
  e.optYes = true;
  e.optNo = false;

  f.profile.rows = GridRows(profile.points);
  f.profile.comCoordinatesUnitX = profile.distanceUnit;
  return f;
}

// Only the profile depends on the kind, and a kind other than Pumping gets the gravitation line.
// There the water level falls from 155 to 95, a drop of 60 m over 2000 m; the pumping line climbs
// from 100 over a high point at 120 to a water level of 115.
PipelineForms ValidPipelineForms(SystemKind kind) {
  using enum ControlKind;
  ProfileEntries profile;
  if (kind == SystemKind::Pumping) {
    profile.points = {{"Pump station", "0", "100", "200", Pumpstation},
                      {"High point", "500", "120", "200", Nothing},
                      {"Hill reservoir", "1200", "110", "200", Reservoir, "115"}};
  } else {
    profile.points = {{"Dam", "0", "150", "300", Reservoir, "155"},
                      {"Valley", "800", "100", "300", Drainage, "80"},
                      {"Town reservoir", "2000", "90", "300", Reservoir, "95"}};
  }
  // Designated initialisers must keep the order in which the structs declare their fields. The
  // water volume unit is left out and so stays at 0.
  return EnteredForms(
      {.designer = "T. Mokoena", .date = text::Date{2024, 3, 15}, .temperature = "20"},
      {.project = "Rising main 7",
       .description = "Works to the hill reservoir",
       .kValue = "0.03",
       .flowrate = "100",
       .flowrateUnit = 1,
       .fillrate = "0.5",
       .rupture = 15,
       .dPressure = "20",
       .dPressureUnit = 0,
       .releaseDistance = "600",
       .releaseDistanceUnit = 0,
       .elevation = "1000"},
      {.discountRate = "5",
       .escalation = "6",
       .period = 20,
       .pumpHours = "12",
       .energyCost = "1.5",
       .head = {"50", "48", "45", "40", "33", "25"},
       .flow = {"0", "20", "40", "60", "80", "100"},
       .efficiency = {"40", "60", "70", "75", "72", "65"},
       .waterCost = "0.01"},
      profile);
}

// The kind has to be the one the forms were made for, as nothing here ties the two together. The
// file is only named, not created.
ProjectState StateFor(SystemKind kind, const std::filesystem::path& file) {
  ProjectState state;
  state.SystemType = Stored(kind);
  state.EconomicDataActive = 1;
  state.ProjectFileName = file.string();
  return state;
}

ScratchFolder::ScratchFolder() {
  // The process id keeps test programs running side by side apart, and the counter keeps folders
  // within one process apart, atomically so that threads get different numbers. Process 4321 makes
  // qkiro-test-4321-0, then qkiro-test-4321-1.
  static std::atomic<unsigned> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("qkiro-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The overload with an error code does not throw for a file system error, which would end the
  // program from a destructor; a folder that cannot be removed is left behind without a message.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace qkiro::testing
