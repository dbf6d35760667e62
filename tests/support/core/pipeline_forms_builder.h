#pragma once
// Pipeline projects as their windows would hold them, built from the entries a designer types:
// the general window's line, the economic window's pump and water sales, the profile grid's
// points. Also small, valid projects for tests of the saves, the opens and the input check, and
// a scratch folder that cleans up after itself.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/model/pipeline_project.h"
#include "core/model/profile_grid.h"
#include "core/model/project_state.h"

namespace qkiro::testing {

// One grid row: the point number is left for the grid to show.
[[nodiscard]] ProfileGridRow GridRow(const std::string& description, const std::string& length,
                                     const std::string& level, const std::string& diameter,
                                     const std::string& kind, const std::string& value = "");

// One profile point as typed into the grid; `value` is the control-value cell, blank where the
// kind takes none.
struct GridPoint {
  std::string description;
  std::string length;
  std::string level;
  std::string diameter;
  ControlKind kind = ControlKind::Nothing;
  std::string value{};
};

// The grid rows of points in order, each kind under its grid name.
[[nodiscard]] std::vector<ProfileGridRow> GridRows(std::span<const GridPoint> points);

// Who enters a project, when, and the water temperature (°C) it assumes.
struct ProjectAuthor {
  std::string designer;
  text::Date date;
  std::string temperature;
};

// A water line's own entries in the general window; the units are the lists' indexes. The
// window's other lists stay at their first entries but for pipe material 2.
struct LineEntries {
  std::string project;
  std::string description;
  std::string kValue = "0.1";  // mm
  std::string flowrate;
  int flowrateUnit = 0;
  std::string fillrate = "0.3";  // m/s
  int rupture = 0;
  std::string dPressure;
  int dPressureUnit = 0;
  std::string releaseDistance;
  int releaseDistanceUnit = 0;
  std::string elevation;  // m
};

// The economic window's entries, economic data switched on: the pump's six curve points in m
// and m³/h with its running hours and energy cost (all 0 where there is no pump), and the
// water's price per unit of the volume list.
struct EconomyEntries {
  std::string discountRate = "8";
  std::string escalation = "6";
  int period = 20;  // years
  std::string pumpHours = "0";
  std::string energyCost = "0";
  std::array<std::string, PumpPointCount> head = {"0", "0", "0", "0", "0", "0"};
  std::array<std::string, PumpPointCount> flow = {"0", "0", "0", "0", "0", "0"};
  std::array<std::string, PumpPointCount> efficiency = {"0", "0", "0", "0", "0", "0"};
  std::string waterCost;
  int waterVolumeUnit = 0;
};

// The profile window's entries: the points, their distances in the unit of list index
// distanceUnit (0 m, 1 km), levels and diameters in the lists' first units.
struct ProfileEntries {
  std::vector<GridPoint> points;
  int distanceUnit = 0;
};

// The three windows holding these entries.
[[nodiscard]] PipelineForms EnteredForms(const ProjectAuthor& author, const LineEntries& line,
                                         const EconomyEntries& economy,
                                         const ProfileEntries& profile);

// A metric three-point project that passes every check: a pump station (pumping) or a
// reservoir (gravitation) at point 1, a reservoir at the end, economic data entered.
[[nodiscard]] PipelineForms ValidPipelineForms(SystemKind kind);

// A state ready for those forms: the system type set, economic data switched on, the file
// named.
[[nodiscard]] ProjectState StateFor(SystemKind kind, const std::filesystem::path& file);

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace qkiro::testing
