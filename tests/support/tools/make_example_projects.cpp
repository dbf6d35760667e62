// make-example-projects FOLDER
//
// Writes the sample projects a new user finds in the program's "Projects" folder, through the
// core's own save path as the Save command stores a project from its windows:
// "Pumping example.qla", a 30-point rising main from a pump station over five ridges to a hill
// reservoir, with drainage, isolating, non-return and off-take points and a pump curve that
// meets both system curves; and "Gravitation example.qla", a 20-point supply line from a dam to
// a town reservoir in kilometres, with its water-sales data; and "Deep well example.qdw", a
// borehole pump of 200 l/s in a 200 mm well whose air valve and collector the sizing finds on the
// 6 in row. The entries are these samples' own, apart from the golden fixtures', so that an
// example can change without moving a golden file; only the supply line's first 9.7 km
// (dam_to_town_line.h) is the fixtures' too.

#include <vector>

#include "support/core/sample_project.h"
#include "support/tools/dam_to_town_line.h"

namespace {

using namespace qkiro;
using namespace qkiro::testing;
using enum ControlKind;

const ProjectAuthor kAuthor{"Example designer", text::Date{2024, 6, 3}, "20"};

SampleProject Pumping() {
  return {
      .fileName = "Pumping example.qla",
      .kind = SystemKind::Pumping,
      .line = {.project = "Example: hill reservoir rising main",
               .description = "Pump station to the hill reservoir over five ridges, with a "
                              "village and a farm off-take",
               .flowrate = "250",
               .flowrateUnit = 3,  // l/s
               .rupture = 20,
               .dPressure = "30",
               .dPressureUnit = 0,  // kPa
               .releaseDistance = "800",
               .releaseDistanceUnit = 0,  // m
               .elevation = "1200"},
      .economy = {.pumpHours = "20",
                  .energyCost = "1.4",
                  .head = {"230", "224", "214", "198", "176", "148"},
                  .flow = {"0", "300", "600", "900", "1200", "1500"},
                  .efficiency = {"45", "66", "78", "82", "79", "70"},
                  .waterCost = "0.5"},
      .profile = {.points =
                      {
                          {"Pump station", "0", "1200", "450", Pumpstation},
                          {"Road crossing", "350", "1206", "450", Nothing},
                          {"Ridge A", "900", "1221", "450", Nothing},
                          {"Stream", "1000", "1176", "450", Drainage, "100"},
                          {"", "1750", "1204", "450", Nothing},
                          {"Isolating valve 1", "2300", "1232", "450", Isolating},
                          {"", "2800", "1222", "450", Nothing},
                          {"Long fall", "3900", "1190", "450", Nothing},
                          {"Low point", "4300", "1184", "450", Drainage, "100"},
                          {"Non-return valve", "4700", "1196", "450", NonReturn},
                          {"", "5200", "1210", "450", Nothing},
                          {"Village off-take", "5600", "1214", "450", SupplyDemand, "-20"},
                          {"Ridge B", "6100", "1236", "400", Nothing},
                          {"", "6500", "1230", "400", Nothing},
                          {"Scour and valve", "7300", "1212", "400", IsolatingDrainage, "100"},
                          {"Railway", "7600", "1225", "400", Nothing},
                          {"", "8100", "1241", "400", Nothing},
                          {"Ridge C", "8600", "1252", "400", Nothing},
                          {"", "9000", "1247", "400", Nothing},
                          {"Farm off-take", "9400", "1250", "400", SupplyDemand, "-5"},
                          {"", "9900", "1262", "400", Nothing},
                          {"Ridge D", "10300", "1270", "400", Nothing},
                          {"Gully", "10600", "1248", "400", Drainage, "80"},
                          {"", "11000", "1258", "400", Nothing},
                          {"Isolating valve 2", "11400", "1266", "400", Isolating},
                          {"", "11800", "1274", "400", Nothing},
                          {"Ridge E", "12200", "1281", "400", Nothing},
                          {"", "12500", "1276", "400", Nothing},
                          {"", "12800", "1284", "400", Nothing},
                          {"Hill reservoir", "13100", "1290", "400", Reservoir, "1295"},
                      }},
  };
}

SampleProject Gravitation() {
  return DamToTownSupplyLine("Gravitation example.qla", "Example: dam to town supply line", "60",
                             {
                                 {"Low ridge", "10.4", "1404", "500", Nothing},
                                 {"", "11.3", "1392", "500", Nothing},
                                 {"Stream", "12.1", "1371", "500", Drainage, "150"},
                                 {"", "12.9", "1378", "500", Nothing},
                                 {"Non-return valve", "13.6", "1374", "500", NonReturn},
                                 {"", "14.5", "1366", "500", Nothing},
                                 {"Town reservoir", "15.2", "1358", "500", Reservoir, "1364"},
                             });
}

DeepWellSample DeepWell() {
  DeepWellSample well;
  well.fileName = "Deep well example.qdw";
  well.form.txtProject = "Example: borehole pump";
  well.form.txtDesigner = "Example designer";
  well.form.dtpDate = {2024, 6, 3};
  well.form.txtDescription = "Vertical turbine pump of 200 l/s in a 200 mm borehole";
  well.form.txtFlowrate = "200";
  well.form.txtHead = "30";
  well.form.txtGroundLevel = "100";
  well.form.txtWaterRestLevel = "95";
  well.form.txtOperatingLevel = "80";
  well.form.txtPumpLevel = "70";
  well.form.txtDiameterDW = "200";
  well.form.comFlowrate = 3;  // l/s
  return well;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<SampleProject> samples = {Pumping(), Gravitation()};
  const std::vector<DeepWellSample> wells = {DeepWell()};
  return SampleWriterMain(argc, argv, "make-example-projects", kAuthor, samples, wells);
}
