/*
 * Chooses the unit items and the caption for existing-valve sizes by one flag: lengths for
 * diameters, squared units for areas.
 */
#include "core/model/profile_form.h"

namespace qkiro {

std::vector<std::string> ExistingValveSizeItems(bool asDiameter) {
  if (asDiameter) return {" mm", " in"};
  return {" mm\u00B2", " in\u00B2"};
}

std::string ExistingValveSizeCaption(bool asDiameter) {
  return asDiameter ? "Select the valve diameter units" : "Select the valve area units";
}

}  // namespace qkiro
