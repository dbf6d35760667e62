#include "core/engine/analysis_sort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/single.h"
#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

using engine_detail::StoreSingle;

EngineResult Failed(std::string text) { return EngineResult{{}, EngineFailure{std::move(text)}}; }

constexpr const char* kOutOfRange =
    "The analysis points cannot be sorted: a gradeline level is out of range.";

// Rows 1..n of column take the rows order[0..n-1] held before.
template <typename Column>
void Reorder(Column& column, const std::vector<int>& order) {
  std::vector<typename Column::value_type> moved;
  moved.reserve(order.size());
  for (int from : order) moved.push_back(std::move(column[static_cast<std::size_t>(from)]));
  for (std::size_t k = 0; k < moved.size(); ++k) column[k + 1] = std::move(moved[k]);
}

// The row order of a sort that exchanges neighbours while the first chainage is strictly
// greater: stable by chainage.
std::vector<int> ChainageOrder(const AnalysisTable& table, int n) {
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i - 1)] = i;
  std::stable_sort(order.begin(), order.end(), [&table](int a, int b) {
    return table.AnalysisChainage[a][1] < table.AnalysisChainage[b][1];
  });
  return order;
}

// A description is trimmed whenever it moves to a later row, which happens exactly when some
// row after it has a strictly smaller chainage.
std::vector<bool> MovesLater(const AnalysisTable& table, int n) {
  std::vector<bool> later(static_cast<std::size_t>(n + 1), false);
  float smallestAfter = std::numeric_limits<float>::infinity();
  for (int i = n; i >= 1; --i) {
    const float x = table.AnalysisChainage[i][1];
    later[static_cast<std::size_t>(i)] = x > smallestAfter;
    smallestAfter = std::min(smallestAfter, x);
  }
  return later;
}

// The profile points' chainages as the conversion computed them, for an exact look-up of the
// first point at a chainage.
class ProfileChainages {
 public:
  ProfileChainages(const ProjectState& state, const SIValues& si) {
    const int count = std::clamp<int>(state.PointCount, 0, MaxProfilePoints);
    for (int j = 1; j <= count; ++j) {
      float chainage = 0;
      if (StoreSingle(chainage,
                      static_cast<double>(state.AccumulatedLength[j]) * si.DistanceFactor)) {
        points_.emplace_back(chainage, j);
      }
    }
    std::sort(points_.begin(), points_.end());
  }

  // The first profile point at exactly this chainage, 0 when there is none.
  int FirstAt(float chainage) const {
    const auto found = std::lower_bound(points_.begin(), points_.end(), std::pair{chainage, 0});
    return found != points_.end() && found->first == chainage ? found->second : 0;
  }

 private:
  std::vector<std::pair<float, int>> points_;
};

}  // namespace

EngineResult SortAnalysisPoints(const ProjectState& state, const SIValues& si,
                                AnalysisTable& table) {
  const int n = table.AnalysisPointCount;
  if (n < 0 || n > MaxAnalysisPoints) {
    return Failed("The analysis points cannot be sorted: the table holds too many rows.");
  }
  if (!std::isfinite(si.LevelFactor) || si.LevelFactor == 0) {
    return Failed("The analysis points cannot be sorted without a level unit.");
  }
  for (int i = 1; i <= n; ++i) {
    if (std::isnan(table.AnalysisChainage[i][1])) {
      return Failed("The analysis points cannot be sorted: a chainage is not a number.");
    }
  }

  const std::vector<bool> trimmed = MovesLater(table, n);
  for (int i = 1; i <= n; ++i) {
    if (trimmed[static_cast<std::size_t>(i)]) {
      table.AnalysisDescription[i] =
          text::FixedWidth(text::TrimView(table.AnalysisDescription[i]), AnalysisDescriptionWidth);
    }
  }
  const std::vector<int> order = ChainageOrder(table, n);
  Reorder(table.AnalysisChainage, order);
  Reorder(table.AnalysisLevel, order);
  Reorder(table.AnalysisDescription, order);
  Reorder(table.AnalysisControlKind, order);
  Reorder(table.AnalysisControlValue, order);
  Reorder(table.PipeDiameterSICopy, order);
  Reorder(table.HGL, order);
  Reorder(table.HydraulicGradient, order);
  Reorder(table.ValveDescription, order);
  Reorder(table.ValveSizeText, order);
  Reorder(table.ValvePresent, order);
  Reorder(table.AnalysisValveCode, order);
  Reorder(table.ValveClassText, order);
  Reorder(table.ValveModelText, order);
  Reorder(table.StaticClassText, order);

  const ProfileChainages profile(state, si);
  for (int i = 1; i <= n; ++i) {
    if (table.PipeDiameterSICopy[i] == 0 && i > 1) {
      table.PipeDiameterSICopy[i] = table.PipeDiameterSICopy[i - 1];
    }
    if (const int j = profile.FirstAt(table.AnalysisChainage[i][1]); j != 0) {
      table.EnteredPointFlow[i] = si.OperatingFlowSI[j];
    } else if (i > 1) {
      table.EnteredPointFlow[i] = table.EnteredPointFlow[i - 1];
    }
    if (table.EnteredPointFlow[i] == 0 && i > 1) {
      table.EnteredPointFlow[i] = table.EnteredPointFlow[i - 1];
    }
  }

  // r: the latest row with a computed gradeline; an added row never becomes r.
  int r = 0;
  for (int i = 1; i <= n; ++i) {
    if (table.HGL[i] >= NoGradeline) {
      if (r != 0) {
        const double dx =
            static_cast<double>(table.AnalysisChainage[i][1]) - table.AnalysisChainage[r][1];
        const double dz =
            static_cast<double>(table.AnalysisLevel[i][1]) - table.AnalysisLevel[r][1];
        const double carried =
            static_cast<double>(table.HGL[r]) -
            static_cast<double>(table.HydraulicGradient[r]) * std::sqrt(dx * dx + dz * dz);
        if (!StoreSingle(table.HGL[i], carried)) return Failed(kOutOfRange);
        // The row lies on r's segment: a later sort carries on from it along the same fall.
        table.HydraulicGradient[i] = table.HydraulicGradient[r];
      }
    } else {
      r = i;
    }
    if (!StoreSingle(table.HGLDisplay[i], static_cast<double>(table.HGL[i]) / si.LevelFactor)) {
      return Failed(kOutOfRange);
    }
    if (i > 1) table.StaticGradeline[i] = table.StaticGradeline[i - 1];
  }
  return {};
}

}  // namespace qkiro
