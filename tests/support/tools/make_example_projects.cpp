// make-example-projects FOLDER
//
// Writes the sample projects a new user finds in the program's "Projects" folder, through the
// core's own save path as the Save command stores a project from its windows:
// "Pumping example.qla", a 30-point rising main from a pump station over five ridges to a hill
// reservoir, with drainage, isolating, non-return and off-take points and a pump curve that
// meets both system curves; and "Gravitation example.qla", a 20-point supply line from a dam to
// a town reservoir in kilometres, with its water-sales data.

#include <filesystem>
#include <iostream>
#include <string>

#include "core/model/pipeline_project.h"
#include "support/core/pipeline_forms_builder.h"
#include "support/core/sample_project.h"

namespace {

using namespace qkiro;
using testing::GridRow;

const testing::SampleAuthor kAuthor{"Example designer", text::Date{2024, 6, 3}, "20"};

PipelineForms PumpingForms(const std::string& file) {
  PipelineForms f = testing::SampleForms(
      kAuthor,
      testing::HillMain("Example: hill reservoir rising main",
                        "Pump station to the hill reservoir over five ridges, with a village and a "
                        "farm off-take"),
      file);
  testing::SetSamplePump(f, {.pumpHours = "20",
                             .energyCost = "1.4",
                             .head = {"230", "224", "214", "198", "176", "148"},
                             .flow = {"0", "300", "600", "900", "1200", "1500"},
                             .efficiency = {"45", "66", "78", "82", "79", "70"}});

  f.profile.rows = {
      GridRow("Pump station", "0", "1200", "450", "Pumpstation"),
      GridRow("Road crossing", "350", "1206", "450", "Nothing"),
      GridRow("Ridge A", "900", "1221", "450", "Nothing"),
      GridRow("Stream", "1000", "1176", "450", "Drainage", "100"),
      GridRow("", "1750", "1204", "450", "Nothing"),
      GridRow("Isolating valve 1", "2300", "1232", "450", "Isolating"),
      GridRow("", "2800", "1222", "450", "Nothing"),
      GridRow("Long fall", "3900", "1190", "450", "Nothing"),
      GridRow("Low point", "4300", "1184", "450", "Drainage", "100"),
      GridRow("Non-return valve", "4700", "1196", "450", "Non-return"),
      GridRow("", "5200", "1210", "450", "Nothing"),
      GridRow("Village off-take", "5600", "1214", "450", "Off-take", "-20"),
      GridRow("Ridge B", "6100", "1236", "400", "Nothing"),
      GridRow("", "6500", "1230", "400", "Nothing"),
      GridRow("Scour and valve", "7300", "1212", "400", "Isolating + Drainage", "100"),
      GridRow("Railway", "7600", "1225", "400", "Nothing"),
      GridRow("", "8100", "1241", "400", "Nothing"),
      GridRow("Ridge C", "8600", "1252", "400", "Nothing"),
      GridRow("", "9000", "1247", "400", "Nothing"),
      GridRow("Farm off-take", "9400", "1250", "400", "Off-take", "-5"),
      GridRow("", "9900", "1262", "400", "Nothing"),
      GridRow("Ridge D", "10300", "1270", "400", "Nothing"),
      GridRow("Gully", "10600", "1248", "400", "Drainage", "80"),
      GridRow("", "11000", "1258", "400", "Nothing"),
      GridRow("Isolating valve 2", "11400", "1266", "400", "Isolating"),
      GridRow("", "11800", "1274", "400", "Nothing"),
      GridRow("Ridge E", "12200", "1281", "400", "Nothing"),
      GridRow("", "12500", "1276", "400", "Nothing"),
      GridRow("", "12800", "1284", "400", "Nothing"),
      GridRow("Hill reservoir", "13100", "1290", "400", "Reservoir", "1295"),
  };
  return f;
}

PipelineForms GravitationForms(const std::string& file) {
  return testing::DamLineForms(
      kAuthor, "Example: dam to town supply line", "60",
      {
          GridRow("Low ridge", "10.4", "1404", "500", "Nothing"),
          GridRow("", "11.3", "1392", "500", "Nothing"),
          GridRow("Stream", "12.1", "1371", "500", "Drainage", "150"),
          GridRow("", "12.9", "1378", "500", "Nothing"),
          GridRow("Non-return valve", "13.6", "1374", "500", "Non-return"),
          GridRow("", "14.5", "1366", "500", "Nothing"),
          GridRow("Town reservoir", "15.2", "1358", "500", "Reservoir", "1364"),
      },
      file);
}

bool Save(const std::filesystem::path& file, SystemKind kind, const PipelineForms& forms) {
  return testing::SaveSampleProject(file, kind, forms, "make-example-projects");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-example-projects FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path pumping = folder / "Pumping example.qla";
  const std::filesystem::path gravitation = folder / "Gravitation example.qla";
  const bool ok =
      Save(pumping, SystemKind::Pumping, PumpingForms(pumping.filename().string())) &&
      Save(gravitation, SystemKind::Gravitation, GravitationForms(gravitation.filename().string()));
  return ok ? 0 : 1;
}
