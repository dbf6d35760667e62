#pragma once
// Picking an analysis point on the results graph and setting up the details panel for it:
// the nearest point to the pointer, the side to show, the run of points the valve may be
// shifted within, and the move slider with its shift caption. The panel's state is plain data
// that the results window mirrors into its controls.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/analysis_table.h"

namespace qkiro {

// The pointer's distance in display units: x is taken to the nearest whole twip (a half to
// the even neighbour) before it is mapped through the graph frame.
[[nodiscard]] double PointerDistance(double pointerX, std::int16_t graphLeft, float graphScaleX,
                                     double graphOriginX);

// The point of rows first..last (clipped to the table) nearest to the distance; of equally
// near points the later one wins. An empty range keeps `current`.
[[nodiscard]] std::int16_t NearestPoint(const AnalysisTable& table, float distanceFactor,
                                        double distance, int first, int last, std::int16_t current);

// The Upstream and Downstream options of the details panel.
struct SideOptions {
  bool upEnabled = false;
  bool downEnabled = false;
  bool upOn = false;
  bool downOn = false;
  friend bool operator==(const SideOptions&, const SideOptions&) = default;
};

// The options after a click on point p: a side with any valve code above 0 is offered,
// upstream first; a point without codes on either side leaves the options as they were.
[[nodiscard]] SideOptions ChooseSide(const AnalysisTable& table, std::int16_t point,
                                     SideOptions current);

// True for a side whose valve may still be removed or moved (codes 1 to 5).
[[nodiscard]] bool IsEditableValve(std::int16_t code);

// The run of points the close-up shows and, for the theoretic table, how far the valve may
// go either way, in display distance units.
struct MoveWindow {
  std::int16_t first = 0;
  std::int16_t last = 0;
  float upstreamReach = 0;
  float downstreamReach = 0;
  friend bool operator==(const MoveWindow&, const MoveWindow&) = default;
};

// Reach at which a walk stops, display distance units.
inline constexpr float MoveReachCap = 20;

// Theoretic walk from point p: out to the nearest isolating, isolating + drainage or
// non-return point (at its full distance, also beyond the cap), or to the nearest other point
// at the cap or further (reach exactly the cap), or to the end of the table. The downstream
// walk starts at p itself, so a barrier point has no downstream reach.
[[nodiscard]] MoveWindow TheoreticMoveWindow(const AnalysisTable& table, std::int16_t point,
                                             float distanceFactor);
// Optimized walk: distances only, no barriers and no reach.
[[nodiscard]] MoveWindow OptimizedMoveWindow(const AnalysisTable& table, std::int16_t point,
                                             float distanceFactor);

// The side whose valve a move takes: the first point's downstream valve, every other point's
// upstream one.
[[nodiscard]] int MovingSide(std::int16_t point);

// The chainage, m, at which a shift of `shift` display units puts the valve of point p, as
// the move stores it.
[[nodiscard]] float ShiftedChainage(const AnalysisTable& table, std::int16_t point, float shift,
                                    float distanceFactor);

// Whether the valve of point p may be shifted by `shift` display units: no further than the
// theoretic walk's reach on that side, and never past the point the walk stops at. A valve
// that lands on a barrier point downstream would be sorted behind it, so downstream it stays
// short of one; upstream it may land on it.
[[nodiscard]] bool ShiftWithinReach(const AnalysisTable& table, std::int16_t point, float shift,
                                    float distanceFactor);

// The move slider: Value 2000 is no shift, one step is 0.01 display unit.
inline constexpr int NoShiftValue = 2000;
struct MoveSlider {
  int value = NoShiftValue;
  int min = 0;
  int max = 4000;
  // Caption of the shift label; the design caption until the value first changes.
  std::string shiftCaption = "0.00";
  friend bool operator==(const MoveSlider&, const MoveSlider&) = default;
};

// The shift caption of a value: (value - 2000) / 100 as "#0.00", a blank and the unit.
[[nodiscard]] std::string ShiftCaption(int value, std::string_view distanceUnitText);

// Sets the value; the caption is rewritten ("#0.00", a blank, the unit) only when the value
// differs. Returns whether it changed, i.e. whether the close-up is to be redrawn.
bool SetSliderValue(MoveSlider& slider, int value, std::string_view distanceUnitText);

// Back to no shift, with the limits from the reaches: whole steps, each reach rounded toward
// the point, so no step lies beyond it.
void ResetSlider(MoveSlider& slider, const MoveWindow& window, std::string_view distanceUnitText);

// What the details panel holds for the point it shows.
struct DetailsPanel {
  std::int16_t removeValvePoint = 0;    // the point Delete acts on (theoretic only)
  std::int16_t selectedValvePoint = 0;  // the point Move and the close-up act on
  bool editable = false;                // Delete, Move and the slider enabled
  MoveWindow window;
  MoveSlider slider;
};

// The panel for point p of the theoretic table and the side that is on (0 when neither is:
// the editing state is then kept): the window by the theoretic walk and the slider back to
// no shift within its reaches, each limit a shift the move takes (ShiftWithinReach).
void ShowTheoreticDetails(DetailsPanel& panel, const AnalysisTable& table, std::int16_t point,
                          int side, float distanceFactor, std::string_view distanceUnitText);
// The same for the optimized table: never editable, the slider untouched.
void ShowOptimizedDetails(DetailsPanel& panel, const AnalysisTable& optimized, std::int16_t point,
                          float distanceFactor);

}  // namespace qkiro
