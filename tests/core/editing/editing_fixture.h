#pragma once
// Small analysis tables for the editing tests, on the heap (the tables are too large for a
// test's stack under the sanitizers).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/engine/analysis_table.h"
#include "core/text/fixed_text.h"

namespace qkiro::test {

struct EditRow {
  float chainage;
  float level = 0;
  std::int16_t kind = 0;
  std::int16_t up = 0;    // valve code of side 1
  std::int16_t down = 0;  // valve code of side 2
};

inline std::unique_ptr<AnalysisTable> EditTable(const std::vector<EditRow>& rows) {
  auto t = std::make_unique<AnalysisTable>();
  t->AnalysisPointCount = static_cast<std::int16_t>(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::size_t i = k + 1;
    const EditRow& r = rows[k];
    t->AnalysisChainage[i] = {0, r.chainage, r.chainage};
    t->AnalysisLevel[i] = {0, r.level, r.level};
    t->AnalysisControlKind[i] = r.kind;
    t->AnalysisValveCode[i] = {0, r.up, r.down};
    for (int s = 1; s <= 2; ++s) {
      const bool valve = t->AnalysisValveCode[i][s] > 0;
      t->ValvePresent[i][s] = valve ? 1 : 0;
      t->ValveDescription[i][s] = text::FixedWidth(
          valve ? "Double orifice " + std::to_string(i) : "No air valve required", 45);
      t->ValveSizeText[i][s] = text::FixedWidth(valve ? "50 mm" : "-", 10);
      t->ValveClassText[i][s] = text::FixedWidth(valve ? "PN16" : "-", 30);
      t->ValveModelText[i][s] = text::FixedWidth(valve ? "D-050" : "-", 15);
      t->StaticClassText[i][s] = text::FixedWidth("16 bar", 30);
    }
  }
  return t;
}

}  // namespace qkiro::test
