/*
 * Converts a pointer position to distance and level through the frame, then formats both; a failed
 * test returns the prepared out-of-range pair.
 */
#include "core/graphs/profile_readout.h"

#include "core/graphs/curve_readout.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {

ProfileReadout ReadProfileGraph(const std::optional<GraphFrame>& frame, double x, double y,
                                int distanceUnit, int levelUnit) {
  const ProfileReadout out{OutOfRange, OutOfRange};
  if (!frame) return out;
  const std::optional<FramePoint> values = FrameValues(*frame, x, y);
  if (!values) return out;
  const GraphFrame& f = *frame;
  // The limits are shifted by FrameInset, right and up, just as the grid lines are, so the
  // readable area matches the drawn grid.
  if (x < f.GraphLeft + FrameInset || x > f.GraphRight + FrameInset) return out;
  if (y < f.GraphTop - FrameInset || y > f.GraphBottom - FrameInset) return out;
  const auto shown = [](double value, int unit) {
    return text::Format(value, "#0.000") + " " + text::Trim(ProfileLengthUnits().Text(unit));
  };
  return {shown(values->distance, distanceUnit), shown(values->level, levelUnit)};
}

}  // namespace qkiro
