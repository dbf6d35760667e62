#pragma once
// The sizing of a deep-well pump's air valve and air collector from what the deep-well window
// holds: the checks of its inputs, the valve ladder of the fluid and the collector's three
// dimensions A, B and C, shown in the window's results panel.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/deepwell/deep_well_form.h"
#include "core/model/form_fill.h"
#include "core/model/input_failure.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

// frmDeepWell's outer width with its results panel shown.
inline constexpr int DeepWellResultsWidth = 12630;

// The result captions of the collapsed window, and lblRequiredValve's at creation.
inline constexpr std::string_view CollapsedConnectorA = "A = ";
inline constexpr std::string_view CollapsedConnectorB = "B = ";
inline constexpr std::string_view CollapsedConnectorC = "C = ";
inline constexpr std::string_view CollapsedRequiredValve = "Air valve required";

struct [[nodiscard]] DeepWellSizing {
  // A refused input: the message (title "Error !", warning icon); the fill then only makes
  // frmDeepWell visible, giving no box the focus.
  std::optional<Notice> notice;
  // The number box the refusal names, where the user corrects it; empty when it names none.
  std::string field;
  // Sized: lblConnectorA, lblConnectorB, lblConnectorC and lblRequiredValve, then frmDeepWell's
  // width DeepWellResultsWidth.
  FormFill fill;
};

// The window's seven number boxes in its order, each with its field and the message that
// refuses it: the save's rules for empty boxes and the number check share them.
struct DeepWellNumberBox {
  const std::string& text;
  const char* field;
  const char* message;
  const char* name;  // for the message of a number beyond the single range
};
[[nodiscard]] std::array<DeepWellNumberBox, 7> DeepWellNumberBoxes(const DeepWellFormData& form);

// How the boxes are read. Stored (the save, the print): each box holds a number a single holds,
// as the pipeline windows' boxes are read (ReadSingle). Sized (Results): an empty box (or one
// of blanks) reads 0, and a number beyond the single range is the sizing's own refusal.
enum class DeepWellBoxReading { Stored, Sized };

// The first of the seven number boxes, in the window's order, whose whole text is no number
// as `reading` reads it ("-", "1e", "12abc", "1,5" ...), with that box's own refusal, or as
// too large for a number a single cannot hold (Stored); nothing when each holds one.
[[nodiscard]] std::optional<InputFailure> FirstDeepWellBoxWithoutNumber(
    const DeepWellFormData& form, DeepWellBoxReading reading = DeepWellBoxReading::Stored);

// Refuses a number box that holds text but no number (FirstDeepWellBoxWithoutNumber, Sized)
// with nothing stored. Otherwise stores the thirteen inputs in their
// deep-well working variables (also when a check then refuses them), checks them in order and
// sizes the valve and the collector.
DeepWellSizing AnalyseDeepWell(const DeepWellFormData& form, ProjectState& state);

}  // namespace qkiro
