#pragma once
// What the profile window holds: the grid's data rows as cell texts (hidden columns
// included), the unit list indexes and the options. Also the existing-valve unit list.

#include <string>
#include <vector>

#include "core/model/profile_grid.h"

namespace qkiro {

struct ProfileFormData {
  std::vector<ProfileGridRow> rows;  // the grid below its heading row
  int comDiameterUnits = 0;
  int comCoordinatesUnitX = 0;
  int comCoordinatesUnitY = 0;
  int comAD = 0;
  bool optArea = true;
  bool optDiameter = false;
  bool optNew = true;
  bool optExisting = false;
};

// Items of comAD and the caption of lblAD for existing-valve sizes given as diameters or
// as areas.
[[nodiscard]] std::vector<std::string> ExistingValveSizeItems(bool asDiameter);
[[nodiscard]] std::string ExistingValveSizeCaption(bool asDiameter);

}  // namespace qkiro
