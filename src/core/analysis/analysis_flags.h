#pragma once
// The analyses chosen at the last Analyse click.

#include <cstdint>

namespace qkiro {

// The flags an Analyse click records, one per analysis (0 or 1); they stay until the next click.
struct AnalysisFlags {
  std::int16_t NewBurstSelected = 0;
  std::int16_t NewDrainSelected = 0;
  std::int16_t ExistingBurstSelected = 0;
  std::int16_t ExistingDrainSelected = 0;
  std::int16_t ExistingFillSelected = 0;
  std::int16_t EconomicSelected = 0;
  friend bool operator==(const AnalysisFlags&, const AnalysisFlags&) = default;
};

}  // namespace qkiro
