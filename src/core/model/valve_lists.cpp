/*
 * Builds the texts of two selection lists afresh on each call from a unit flag and a fluid flag,
 * with nothing cached or shared, so a stored code can be read back only with the same two flags.
 */
#include "core/model/valve_lists.h"

namespace qkiro {

std::vector<std::string> ValveClassItems(int usUnits, int fluid) {
  const bool us = usUnits != 0;
  if (fluid != 0) {
    if (us) {
      return {"Calculate automatically", "PN10 (145 Psi)", "PN19 (275 Psi)", "PN25 (363 Psi)"};
    }
    return {"Calculate automatically", "10 bar (145 Psi)", "16 bar (232 Psi)", "25 bar (363 Psi)"};
  }
  if (us) {
    return {"Calculate automatically", "PN19 (275 Psi)", "PN25 (363 Psi)", "PN40 (580 Psi)",
            "PN64 (928 Psi)"};
  }
  return {"Calculate automatically", "16 bar (232 Psi)", "25 bar (363 Psi)", "40 bar (580 Psi)",
          "64 bar (928 Psi)"};
}

std::vector<std::string> StandardSizeItems(int usUnits, int fluid) {
  const bool us = usUnits != 0;
  std::vector<std::string> items{"Not Standardized"};
  if (us) {
    // Only fluid 0 has this smallest size, which shifts the codes after it: with US units, code 1
    // is 1'' for fluid 0 but 2'' for another fluid.
    if (fluid == 0) items.emplace_back("Standarize on 1''");
    for (const char* size : {"2", "3", "4", "6", "8"}) {
      items.push_back(std::string("Standarize on ") + size + "''");
    }
  } else {
    if (fluid == 0) items.emplace_back("Standarize on 25 mm");
    for (const char* size : {"50", "80", "100", "150", "200"}) {
      items.push_back(std::string("Standarize on ") + size + " mm");
    }
  }
  return items;
}

}  // namespace qkiro
