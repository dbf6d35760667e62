// make-fixture-projects FOLDER
//
// Writes the project files the golden analysis tests open, through the core's own save path
// as the Save command stores a project from its windows: "pumping-20.qla", a 20-point rising
// main from a pump station to a hill reservoir, "gravitation.qla", a 16-point supply line
// from a dam to a town reservoir with its distances in kilometres, "short-spacing.qla", the
// rising main with a release spacing the input check refuses, "tall-head.qla", the rising main
// under the longest name and description its file holds, and "ridges.qla", a short
// rising main over a steep ridge and a nearly level crest on which the optimisation acts by
// each of its rules; "deep-well.qdw", a borehole pump whose free fall starts the valve ladder at
// the 6 in valve, and "deep-well-shallow-head.qdw", the same well with a head short of its lift,
// which the sizing refuses. The entries are these fixtures' own, apart from the examples', so that
// the golden files stay where they are when an example changes; only the supply line's first
// 9.7 km (dam_to_town_line.h) is the examples' too.

#include <string>
#include <vector>

#include "support/core/sample_project.h"
#include "support/tools/dam_to_town_line.h"

namespace {

using namespace qkiro;
using namespace qkiro::testing;
using enum ControlKind;

const ProjectAuthor kAuthor{"N. Dlamini", text::Date{2024, 5, 20}, "18"};

SampleProject Pumping() {
  return {
      .fileName = "pumping-20.qla",
      .kind = SystemKind::Pumping,
      .line = {.project = "Hill reservoir rising main",
               .description = "Pump station to the hill reservoir, with a village off-take",
               .flowrate = "250",
               .flowrateUnit = 3,  // l/s
               .rupture = 20,
               .dPressure = "30",
               .dPressureUnit = 0,  // kPa
               .releaseDistance = "800",
               .releaseDistanceUnit = 0,  // m
               .elevation = "1200"},
      .economy = {.pumpHours = "18",
                  .energyCost = "1.2",
                  .head = {"150", "145", "138", "126", "110", "90"},
                  .flow = {"0", "300", "600", "900", "1200", "1500"},
                  .efficiency = {"45", "65", "76", "80", "77", "68"},
                  .waterCost = "0.5"},
      .profile = {.points =
                      {
                          {"Pump station", "0", "1200", "450", Pumpstation},
                          {"Road crossing", "350", "1206", "450", Nothing},
                          {"Ridge A", "900", "1221", "450", Nothing},
                          {"Stream", "1000", "1176", "450", Drainage, "100"},
                          {"", "1750", "1204", "450", Nothing},
                          {"Isolating valve", "2300", "1232", "450", Isolating},
                          {"", "2800", "1222", "450", Nothing},
                          {"Long fall", "3900", "1190", "450", Nothing},
                          {"Low point", "4300", "1184", "400", Drainage, "100"},
                          {"Non-return valve", "4700", "1196", "400", NonReturn},
                          {"", "5200", "1210", "400", Nothing},
                          {"Village off-take", "5600", "1214", "400", SupplyDemand, "-20"},
                          {"Ridge B", "6100", "1236", "400", Nothing},
                          {"", "6500", "1230", "400", Nothing},
                          {"", "7300", "1212", "400", Nothing},
                          {"Railway", "7600", "1225", "400", Nothing},
                          {"", "8100", "1241", "400", Nothing},
                          {"Ridge C", "8600", "1252", "400", Nothing},
                          {"", "9000", "1247", "400", Nothing},
                          {"Hill reservoir", "9400", "1262", "400", Reservoir, "1267"},
                      }},
  };
}

// The rising main with releases every 50 m, closer than the input check allows.
SampleProject ShortSpacing() {
  SampleProject sample = Pumping();
  sample.fileName = "short-spacing.qla";
  sample.line.releaseDistance = "50";
  return sample;
}

// The rising main under an 80-character name of capitals and a 500-character description:
// the tallest head its pages print.
SampleProject TallHead() {
  SampleProject sample = Pumping();
  sample.fileName = "tall-head.qla";
  sample.line.project =
      "NORTHERN REGIONAL BULK WATER SUPPLY SCHEME PHASE 2 RISING MAIN FROM PUMP STATION";
  std::string description;
  while (description.size() < 500) {
    description +=
        "Rising main from the river pump station over the northern ridge to the hill "
        "reservoir, with a village off-take and two scour valves. ";
  }
  description.resize(500);
  sample.line.description = description;
  return sample;
}

SampleProject Gravitation() {
  return DamToTownSupplyLine("gravitation.qla", "Dam to town supply line", "40",
                             {
                                 {"", "10.4", "1404", "500", Nothing},
                                 {"", "11.3", "1392", "500", Nothing},
                                 {"Town reservoir", "12", "1380", "500", Reservoir, "1386"},
                             });
}

SampleProject Ridges() {
  return {
      .fileName = "ridges.qla",
      .kind = SystemKind::Pumping,
      .line = {.project = "Ridge and crest rising main",
               .description = "Steep ridge, level crest and a fall to the reservoir",
               .flowrate = "50",
               .flowrateUnit = 3,  // l/s
               .rupture = 100,
               .dPressure = "50",
               .dPressureUnit = 0,  // kPa
               .releaseDistance = "1000",
               .releaseDistanceUnit = 0,  // m
               .elevation = "100"},
      .economy = {.pumpHours = "12",
                  .energyCost = "1.2",
                  .head = {"80", "76", "70", "62", "50", "35"},
                  .flow = {"0", "50", "100", "150", "200", "250"},
                  .efficiency = {"40", "60", "72", "75", "70", "60"},
                  .waterCost = "0.5"},
      .profile = {.points =
                      {
                          {"Pump station", "0", "100", "300", Pumpstation},
                          {"Ridge foot", "300", "160", "300", Nothing},
                          {"Ridge top", "380", "160.8", "300", Nothing},
                          {"Valley", "1400", "150", "300", Nothing},
                          {"Crest", "2000", "150.00006", "300", Nothing},
                          {"Crest end", "3000", "150", "300", Nothing},
                          {"Fall foot", "3500", "110", "300", Nothing},
                          {"Reservoir", "4000", "130", "300", Reservoir, "134"},
                      }},
  };
}

DeepWellSample DeepWell() {
  DeepWellSample well;
  well.fileName = "deep-well.qdw";
  well.form.txtProject = "Farm borehole 3";
  well.form.txtDesigner = "N. Dlamini";
  well.form.dtpDate = {2024, 5, 20};
  well.form.txtDescription = "Vertical turbine pump in a 250 mm borehole";
  well.form.txtFlowrate = "45";
  well.form.txtHead = "64";
  well.form.txtGroundLevel = "1310";
  well.form.txtWaterRestLevel = "1288";
  well.form.txtOperatingLevel = "1262";
  well.form.txtPumpLevel = "1250";
  well.form.txtDiameterDW = "250";
  well.form.comFlowrate = 3;  // l/s
  return well;
}

DeepWellSample ShallowHead() {
  DeepWellSample well = DeepWell();
  well.fileName = "deep-well-shallow-head.qdw";
  well.form.txtHead = "40";
  return well;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<SampleProject> samples = {Pumping(), Gravitation(), ShortSpacing(), Ridges(),
                                              TallHead()};
  const std::vector<DeepWellSample> wells = {DeepWell(), ShallowHead()};
  return SampleWriterMain(argc, argv, "make-fixture-projects", kAuthor, samples, wells);
}
