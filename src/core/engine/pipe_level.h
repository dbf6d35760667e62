#pragma once
// The level of the pipe between the rows of a profile: a valve shifted along the pipe stands
// on the segment its new place lies on, whichever segment it left. Shared by the move of a
// valve and the close-up's preview of it.

#include <cmath>

namespace qkiro {

// The pipe's level at distance x, walking from row `from` towards x over rows first..last
// (distances ascending, `distance(i)` and `level(i)` of row i): linear between the two rows
// around x; at a row's distance that row's level, the first the walk meets; beyond the
// rows the level of the last row reached, the pipe ends there.
template <typename Distance, typename Level>
[[nodiscard]] double PipeLevelAt(Distance distance, Level level, int from, int first, int last,
                                 double x) {
  int i = from;
  const double here = distance(i);
  if (x == here) return level(i);
  const int step = x > here ? 1 : -1;
  while (i + step >= first && i + step <= last) {
    const int next = i + step;
    const double d = distance(next);
    if (d == x) return level(next);
    if ((step > 0 && d > x) || (step < 0 && d < x)) {
      const double a = distance(i);
      const double t = (x - a) / (d - a);
      const double y = level(i) + t * (level(next) - level(i));
      return std::isfinite(y) ? y : level(i);
    }
    i = next;
  }
  return level(i);
}

}  // namespace qkiro
