#pragma once
// The pieces the sample-project writers build their projects from: the entries every sample
// shares, a line's own hydraulic entries, its pump or its water sales, and the save through the
// core's own path as the Save command stores a project from its windows.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/pipeline_project.h"
#include "core/model/profile_grid.h"
#include "core/model/project_state.h"

namespace qkiro::testing {

// Who drew a set of samples, when, and the water temperature (°C) they assume.
struct SampleAuthor {
  std::string designer;
  text::Date date;
  std::string temperature;
};

// A line's own entries in the general window; the units are the lists' indexes.
struct SampleLine {
  std::string project;
  std::string description;
  std::string flowrate;
  int flowrateUnit = 0;
  int rupture = 0;
  std::string dPressure;
  int dPressureUnit = 0;
  std::string releaseDistance;
  int releaseDistanceUnit = 0;
  std::string elevation;  // m
};

// A pump's six curve points in m and m³/h, its running hours and energy cost.
struct SamplePump {
  std::string pumpHours;
  std::string energyCost;
  std::array<std::string, PumpPointCount> head;
  std::array<std::string, PumpPointCount> flow;
  std::array<std::string, PumpPointCount> efficiency;
};

// Forms for `line` with what every sample shares: water in pipe material 2 of k 0.1 mm, a
// filling rate of 0.3 m/s, the first valve class, economic data on over 20 years at 8 %
// discount and 6 % escalation. The file label names fileLabel; no pump, water sales nor profile
// yet.
[[nodiscard]] PipelineForms SampleForms(const SampleAuthor& author, const SampleLine& line,
                                        const std::string& fileLabel);

// The rising main from a pump station to the hill reservoir: 250 l/s, a 20 % burst, 30 kPa,
// releases every 800 m, 1200 m above sea level.
[[nodiscard]] SampleLine HillMain(const std::string& project, const std::string& description);

// The economic data of a pumping line: `pump`, water at 0.5.
void SetSamplePump(PipelineForms& forms, const SamplePump& pump);

// The gravity supply line from a dam to a town reservoir, `flowrate` Ml/day, its distances in
// km: the upper 9.7 km from the dam outlet past the farm off-take, which every such sample
// shares, then `lower`, the sample's own way on. Water sold at 0.8 per m³, no pump.
[[nodiscard]] PipelineForms DamLineForms(const SampleAuthor& author, const std::string& project,
                                         const std::string& flowrate,
                                         const std::vector<ProfileGridRow>& lower,
                                         const std::string& fileLabel);

// Saves forms into file (replacing it) as a project of the given kind; a failure is told on
// the standard error stream after `tool`'s name.
[[nodiscard]] bool SaveSampleProject(const std::filesystem::path& file, SystemKind kind,
                                     const PipelineForms& forms, std::string_view tool);

}  // namespace qkiro::testing
