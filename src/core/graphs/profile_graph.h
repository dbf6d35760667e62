#pragma once
// The profile graph: a pipeline's invert level over its accumulated length with its control
// points, grid and axes, the pipeline line, the air valves and the gradelines. One routine in
// three members: the theoretic and the optimized pipeline of the results window, and the
// entered profile of the profile view. It either refuses the request (a message, and perhaps
// a new selection of the section lists) or returns the drawing with its frame.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"
#include "core/engine/analysis_table.h"
#include "core/engine/si_values.h"
#include "core/graphs/graph_frame.h"
#include "core/graphs/profile_layers.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

enum class ProfileMember { New, Optimized, View };

// A results table (theoretic or optimized) in the display units of the last conversion.
[[nodiscard]] ProfileGraphData TableGraphData(const AnalysisTable& table, const SIValues& si);
// The entered profile with the gradelines computed for it (the table's rows 1 to PointCount).
[[nodiscard]] ProfileGraphData ProfileViewData(const ProjectState& state, const SIValues& si,
                                               const AnalysisTable& gradelines);

// What a profile drawing shows and how, the profile graphs and the close-up alike.
struct ProfileLook {
  bool sewage = false;     // FluidType not 0
  bool hydraulic = false;  // the gradelines taken
  bool staticLine = false;
  double width = 0;  // the picture's inner size, twips
  double height = 0;
  std::int16_t distanceUnit = 0;
  std::int16_t levelUnit = 0;
  float roughness = 0;
  std::int16_t roughnessUnit = 0;
  float flow = 0;            // m³/s
  float flowFactor = 1;      // m³/s per unit of the flow-unit list
  std::string flowUnitText;  // as the flow-unit list shows it
};

// What the project settles of a look: fluid, units, roughness and the text of the flow unit;
// the gradelines, the size and the flow are the caller's.
[[nodiscard]] ProfileLook ProjectLook(const ProjectState& state);

struct ProfileGraphRequest : ProfileLook {
  ProfileMember member = ProfileMember::New;
  bool fromLists = false;  // the stretch of the section lists; the view always takes them
  int beginIndex = -1;     // the lists' selected entries, -1 for none
  int endIndex = -1;
};

// The valve codes a fluid's graphs draw, each by its picture or its circle.
[[nodiscard]] std::span<const int> FluidValveCodes(bool sewage);
// The picture of a valve code (codes 3 and 23 by the fluid); nothing for a code drawn as a
// circle or not at all.
[[nodiscard]] std::optional<draw::PictureId> ValvePicture(int code, bool sewage);

// A request of a member with what the project settles; the stretch is the caller's.
[[nodiscard]] ProfileGraphRequest ProjectGraphRequest(ProfileMember member,
                                                      const ProjectState& state);

// The working values of one drawing: the stretch and its scales.
struct ProfileScales : GraphScales {
  int FirstPoint = 0;
  int LastPoint = 0;
};

struct PlottedPoint {
  int index = 0;  // in the member's table
  float x = 0;    // whole twips
  float y = 0;
};

struct ProfileDrawing {
  draw::DisplayList list;
  GraphFrame frame;
  ProfileScales scales;
  std::vector<PlottedPoint> plotted;  // results members: every point of the stretch
  // The captions' new texts; nothing where the caption keeps its text.
  std::optional<std::string> kValueCaption;
  std::optional<std::string> flowCaption;
  bool completed = true;    // false: the profile view stopped at a failure
  bool printImage = false;  // a whole-line results drawing: it becomes its pipeline's print image
};

struct ProfileRefusal {
  Notice notice;
  // The lists' new selection (begin, end), when the refusal makes one.
  std::optional<std::array<int, 2>> lists;
};

struct ProfileGraphResult {
  std::optional<ProfileRefusal> refusal;
  ProfileDrawing drawing;  // when not refused
  [[nodiscard]] bool drawn() const { return !refusal.has_value(); }
};

// The captions under the results graphs while the hydraulic gradeline shows: the roughness as
// entered ("''" for inches) and the operating flow (m³/s) in the entered unit.
struct GradelineCaptions {
  std::string kValue;
  std::string flow;
};
[[nodiscard]] GradelineCaptions HydraulicCaptions(float roughness, std::int16_t roughnessUnit,
                                                  float flow, float flowFactor,
                                                  const std::string& flowUnitText);

[[nodiscard]] ProfileGraphResult DrawProfileGraph(const ProfileGraphRequest& request,
                                                  const ProfileGraphData& data,
                                                  const draw::TextMetrics& metrics);

// Where the points of the stretch were plotted, into the results window's arrays; the
// entries of other points keep what they hold.
void StorePlottedPoints(const ProfileDrawing& drawing, PointArray<float>& x, PointArray<float>& y);

}  // namespace qkiro
