#pragma once
// The one project state every procedure and window shares: a working variable per input
// field in the units entered, the profile arrays, economic, pump and deep-well data, the
// preferences and the project and results flags.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/model/notice.h"

namespace qkiro {

// Profile capacity and sizes of the 1-based arrays (element 0 unused).
inline constexpr int MaxProfilePoints = 400;
inline constexpr int ProfileArraySize = MaxProfilePoints + 1;
inline constexpr int PumpPointCount = 6;
inline constexpr int PumpArraySize = PumpPointCount + 1;

// Widths of the fixed-length texts, in characters.
inline constexpr int ProjectNameWidth = 80;
inline constexpr int DesignerWidth = 80;
inline constexpr int ProjectDateWidth = 20;
inline constexpr int DescriptionWidth = 500;
inline constexpr int PointTextWidth = 25;

// Markers stored in place of an empty optional profile cell.
inline constexpr float EmptyControlValue = 5000001.0f;
inline constexpr float EmptyOutletSize = 5000002.0f;
inline constexpr float EmptyIntakeSize = 5000003.0f;

// Values of ControlPointKind (and of the analysis tables' AnalysisControlKind).
enum class ControlKind : std::int16_t {
  Nothing = 0,
  Drainage = 1,
  Isolating = 2,
  IsolatingDrainage = 3,
  NonReturn = 4,
  SupplyDemand = 5,
  Reservoir = 6,
  Pumpstation = 7,
};
// Size of a table indexed by control kind.
inline constexpr int ControlKindCount = 8;

enum class Fluid : std::int16_t { Water = 0, Sewage = 1 };
// Values of SystemType.
enum class SystemKind : std::int16_t { Pumping = 0, Gravitation = 1, DeepWell = 2 };
enum class MeasurementSystem : std::int16_t { Metric = 0, USCustomary = 1 };
enum class CurrencyKind : std::int16_t { Rand = 0, Dollar = 1 };
enum class InstallationKind : std::int16_t { VerticalTurbine = 0, Submersible = 1 };

// The two kinds of project and their files: a pumping or gravitation pipeline, or a deep well.
enum class ProjectKind { Pipeline, DeepWell };

// Values of AnalysisState.
enum class CheckStage : std::int16_t {
  Idle = 0,
  Checked = 1,
  GeneralFailed = 2,
  EconomicFailed = 3,
  ProfileFailed = 4,
  AnalysisSave = 6,
};

// Kinds and system types stay integers in the state, as in the files; code reads and writes
// them by name through these.
[[nodiscard]] constexpr std::int16_t Stored(ControlKind kind) {
  return static_cast<std::int16_t>(kind);
}
[[nodiscard]] constexpr std::int16_t Stored(SystemKind system) {
  return static_cast<std::int16_t>(system);
}
[[nodiscard]] constexpr ControlKind KindOf(std::int16_t stored) {
  return static_cast<ControlKind>(stored);
}
[[nodiscard]] constexpr bool Is(std::int16_t stored, ControlKind kind) {
  return stored == Stored(kind);
}
[[nodiscard]] constexpr bool Is(std::int16_t stored, SystemKind system) {
  return stored == Stored(system);
}
[[nodiscard]] constexpr bool IsOneOf(std::int16_t stored,
                                     std::initializer_list<ControlKind> kinds) {
  for (const ControlKind kind : kinds) {
    if (Is(stored, kind)) return true;
  }
  return false;
}

template <typename T>
using ProfileArray = std::array<T, ProfileArraySize>;
template <typename T>
using PumpArray = std::array<T, PumpArraySize>;

struct ProjectState {
  // General data. Texts are held padded or cut to their width (in characters).
  std::string ProjectName = std::string(ProjectNameWidth, ' ');
  std::string Designer = std::string(DesignerWidth, ' ');
  std::string ProjectDate = std::string(ProjectDateWidth, ' ');
  std::string ProjectDescription = std::string(DescriptionWidth, ' ');
  float OperatingFlowRate = 0;
  std::int16_t FlowRateUnit = 0;
  std::int16_t FluidType = 0;
  std::int16_t PipeMaterial = 0;
  float Roughness = 0;
  std::int16_t RoughnessUnit = 0;
  std::int16_t RupturePercent = 0;
  std::int16_t DistanceUnit = 0;
  std::int16_t LevelUnit = 0;
  std::int16_t DiameterUnit = 0;
  float AllowableDifferentialPressure = 0;
  std::int16_t DifferentialPressureUnit = 0;
  std::int16_t ValveClass = 0;
  float FillingVelocity = 0;
  std::int16_t FillingVelocityUnit = 0;
  float Elevation = 0;
  std::int16_t ElevationUnit = 0;
  float ReleaseDistance = 0;
  std::int16_t ReleaseDistanceUnit = 0;
  std::int16_t GeneralReserved = 0;
  std::int16_t SystemType = 0;  // a SystemKind
  float FluidTemperature = 0;
  std::int16_t TemperatureUnit = 0;
  std::int16_t StandardisedSize = 0;

  // Profile, points 1 to PointCount.
  ProfileArray<std::string> PointDescription{};
  ProfileArray<float> AccumulatedLength{};
  ProfileArray<float> InvertLevel{};
  ProfileArray<float> PipeDiameter{};
  ProfileArray<std::int16_t> ControlPointKind{};  // a ControlKind
  ProfileArray<float> ControlPointValue{};
  ProfileArray<std::string> ExistingValveDescription{};
  ProfileArray<float> OutletSize{};
  ProfileArray<float> IntakeSize{};
  std::int16_t ExistingValveSizeAsDiameter = 0;
  std::int16_t ExistingValveSizeUnit = 0;
  std::int16_t PointCount = 2;

  // Economic and pump data, pump points 1 to 6.
  std::int16_t EconomicPeriod = 0;
  float EscalationRate = 0;
  float DiscountRate = 0;
  PumpArray<float> PumpHead{};
  PumpArray<float> PumpFlow{};
  PumpArray<float> PumpEfficiency{};
  std::int16_t PumpFlowUnit = 0;
  std::int16_t PumpHeadUnit = 0;
  float PumpingHours = 0;
  float EnergyCost = 0;
  float WaterSalesProfit = 0;
  std::int16_t WaterVolumeUnit = 0;
  std::int16_t EconomicDataActive = 0;

  // User preferences: metric, rand, sound on at start-up.
  std::int16_t USUnits = 0;
  std::int16_t CurrencyDollar = 0;
  std::int16_t SoundOff = 0;
  std::int16_t PreferenceReserved = 0;

  // Deep-well data.
  std::string DeepWellProjectName = std::string(ProjectNameWidth, ' ');
  std::string DeepWellDesigner = std::string(DesignerWidth, ' ');
  std::string DeepWellDate = std::string(ProjectDateWidth, ' ');
  std::string DeepWellDescription = std::string(DescriptionWidth, ' ');
  float DeepWellFlowRate = 0;
  std::int16_t DeepWellFlowRateUnit = 0;
  float DeepWellPumpHead = 0;
  std::int16_t DeepWellHeadUnit = 0;
  std::int16_t DeepWellFluidType = 0;
  std::int16_t DeepWellLevelUnit = 0;
  float GroundLevel = 0;
  float WaterRestLevel = 0;
  float OperatingLevel = 0;
  float PumpLevel = 0;
  float DeepWellDiameter = 0;
  std::int16_t DeepWellDiameterUnit = 0;
  std::int16_t InstallationType = 0;

  // Project and results flags.
  std::int16_t PipelineProjectOpen = 0;
  std::int16_t PipelineProjectSaved = 0;
  std::int16_t DeepWellProjectOpen = 0;
  std::int16_t DeepWellProjectSaved = 0;
  std::int16_t ExistingPipeline = 0;
  std::int16_t ResultsAvailable = 0;
  std::int16_t OptimizedResultsAvailable = 0;
  std::int16_t ProfileViewReady = 0;
  std::int16_t AnalysisState = 0;

  // Full path of the current project file, pipeline or deep well.
  std::string ProjectFileName;
  // The file each project window names as its project's own: the path it was opened from or
  // saved as, NewProjectFileLabel while it has none. The windows' labels show them; a save
  // goes through the save-as dialog while the label reads NewProjectFileLabel.
  std::string GeneralFileLabel;
  std::string DeepWellFileLabel;
  // The open project's data were edited since they were last read from or written to its file:
  // every edit sets it; an open and a save that wrote the file clear it.
  bool UnsavedEdits = false;

  ProjectState();
};

// An edit in a window of that kind of project: marks the project while it is the one open, so
// windows filled while no such project is open mark nothing.
void MarkEdited(ProjectState& state, ProjectKind kind);
// Whether the open project holds data its file does not: edits since the last open or save, or
// a new project that has no file yet. False while no project is open.
[[nodiscard]] bool HoldsUnsavedChanges(const ProjectState& state);

// Whether results on show hold valve edits the user made on them.
[[nodiscard]] bool ResultsHoldValveEdits(const ProjectState& state, bool valvesEdited);

// The one gate through which the results go: the results, the optimized results, the valve
// edits made on them (valvesEdited) and, through closeResultsWindow, the program's results
// window, all together, for an edit of the data or a command that replaces them; the mark of
// unsaved edits is MarkEdited's. When the results hold valve edits, ask is put the question
// first: its No (false) leaves everything as it was and is answered. change, when given, is the
// step that really changes the project (a file read or written, a project made): it runs after
// the question, and only when it reports that it went through do the results go. Without it
// the drop is an edit of the data, and the project is no longer as last saved.
[[nodiscard]] bool DiscardResults(ProjectState& state, bool& valvesEdited,
                                  const std::function<bool(const Notice& question)>& ask,
                                  const std::function<void()>& closeResultsWindow = {},
                                  const std::function<bool()>& change = {});

}  // namespace qkiro
