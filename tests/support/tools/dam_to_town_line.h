#pragma once
// The gravity main from a dam outlet to a town reservoir, distances in kilometres, that both
// sample writers hold: the line's and the economy's entries and the profile as far as 9.7 km.
// Each writer gives the file's and the project's names, the flow (Ml/day) and the points from
// there on to its own town reservoir.

#include <string>
#include <utility>
#include <vector>

#include "support/core/sample_project.h"

namespace qkiro::testing {

inline SampleProject DamToTownSupplyLine(std::string fileName, std::string project,
                                         std::string flowrate,
                                         const std::vector<GridPoint>& pointsOnward) {
  using enum ControlKind;
  SampleProject sample{
      .fileName = std::move(fileName),
      .kind = SystemKind::Gravitation,
      .line = {.project = std::move(project),
               .description = "Gravity main from the dam outlet to the town reservoir",
               .flowrate = std::move(flowrate),
               .flowrateUnit = 0,  // Ml/day
               .rupture = 25,
               .dPressure = "0.25",
               .dPressureUnit = 1,  // bar
               .releaseDistance = "1",
               .releaseDistanceUnit = 1,  // km
               .elevation = "1500"},
      .economy = {.waterCost = "0.8", .waterVolumeUnit = 1},  // per m³, no pump
      .profile = {.points =
                      {
                          {"Dam outlet", "0", "1500", "600", Reservoir, "1512"},
                          {"", "0.6", "1490", "600", Nothing},
                          {"Scour", "1.5", "1462", "600", Drainage, "150"},
                          {"", "2.1", "1471", "600", Nothing},
                          {"Ridge", "2.7", "1476", "600", Nothing},
                          {"", "3.5", "1458", "600", Nothing},
                          {"River crossing", "4.3", "1430", "600", IsolatingDrainage, "200"},
                          {"", "5", "1441", "600", Nothing},
                          {"Isolating valve", "5.4", "1449", "600", Isolating},
                          {"", "6.8", "1436", "600", Nothing},
                          {"Farm off-take", "7.6", "1425", "600", SupplyDemand, "-10"},
                          {"", "8.9", "1410", "500", Nothing},
                          {"", "9.7", "1396", "500", Nothing},
                      },
                  .distanceUnit = 1},  // km
  };
  sample.profile.points.insert(sample.profile.points.end(), pointsOnward.begin(),
                               pointsOnward.end());
  return sample;
}

}  // namespace qkiro::testing
