// make-fixture-projects FOLDER
//
// Writes the project files the golden analysis tests open, through the core's own save path
// as the Save command stores a project from its windows: "pumping-20.qla", a 20-point rising
// main from a pump station to a hill reservoir, "gravitation.qla", a 16-point supply line
// from a dam to a town reservoir with its distances in kilometres, "short-spacing.qla", the
// rising main with a release spacing the input check refuses, and "ridges.qla", a short
// rising main over a steep ridge and a nearly level crest on which the optimisation acts by
// each of its rules.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/model/pipeline_project.h"
#include "support/core/pipeline_forms_builder.h"
#include "support/core/sample_project.h"

namespace {

using namespace qkiro;
using testing::GridRow;

const testing::SampleAuthor kAuthor{"N. Dlamini", text::Date{2024, 5, 20}, "18"};

PipelineForms PumpingForms(const std::string& file) {
  PipelineForms f = testing::SampleForms(
      kAuthor,
      testing::HillMain("Hill reservoir rising main",
                        "Pump station to the hill reservoir, with a village off-take"),
      file);
  testing::SetSamplePump(f, {.pumpHours = "18",
                             .energyCost = "1.2",
                             .head = {"150", "145", "138", "126", "110", "90"},
                             .flow = {"0", "300", "600", "900", "1200", "1500"},
                             .efficiency = {"45", "65", "76", "80", "77", "68"}});

  f.profile.rows = {
      GridRow("Pump station", "0", "1200", "450", "Pumpstation"),
      GridRow("Road crossing", "350", "1206", "450", "Nothing"),
      GridRow("Ridge A", "900", "1221", "450", "Nothing"),
      GridRow("Stream", "1000", "1176", "450", "Drainage", "100"),
      GridRow("", "1750", "1204", "450", "Nothing"),
      GridRow("Isolating valve", "2300", "1232", "450", "Isolating"),
      GridRow("", "2800", "1222", "450", "Nothing"),
      GridRow("Long fall", "3900", "1190", "450", "Nothing"),
      GridRow("Low point", "4300", "1184", "400", "Drainage", "100"),
      GridRow("Non-return valve", "4700", "1196", "400", "Non-return"),
      GridRow("", "5200", "1210", "400", "Nothing"),
      GridRow("Village off-take", "5600", "1214", "400", "Off-take", "-20"),
      GridRow("Ridge B", "6100", "1236", "400", "Nothing"),
      GridRow("", "6500", "1230", "400", "Nothing"),
      GridRow("", "7300", "1212", "400", "Nothing"),
      GridRow("Railway", "7600", "1225", "400", "Nothing"),
      GridRow("", "8100", "1241", "400", "Nothing"),
      GridRow("Ridge C", "8600", "1252", "400", "Nothing"),
      GridRow("", "9000", "1247", "400", "Nothing"),
      GridRow("Hill reservoir", "9400", "1262", "400", "Reservoir", "1267"),
  };
  return f;
}

PipelineForms GravitationForms(const std::string& file) {
  return testing::DamLineForms(
      kAuthor, "Dam to town supply line", "40",
      {
          GridRow("", "10.4", "1404", "500", "Nothing"),
          GridRow("", "11.3", "1392", "500", "Nothing"),
          GridRow("Town reservoir", "12", "1380", "500", "Reservoir", "1386"),
      },
      file);
}

PipelineForms RidgesForms(const std::string& file) {
  PipelineForms f =
      testing::SampleForms(kAuthor,
                           {.project = "Ridge and crest rising main",
                            .description = "Steep ridge, level crest and a fall to the reservoir",
                            .flowrate = "50",
                            .flowrateUnit = 3,  // l/s
                            .rupture = 100,
                            .dPressure = "50",
                            .dPressureUnit = 0,  // kPa
                            .releaseDistance = "1000",
                            .releaseDistanceUnit = 0,  // m
                            .elevation = "100"},
                           file);
  testing::SetSamplePump(f, {.pumpHours = "12",
                             .energyCost = "1.2",
                             .head = {"80", "76", "70", "62", "50", "35"},
                             .flow = {"0", "50", "100", "150", "200", "250"},
                             .efficiency = {"40", "60", "72", "75", "70", "60"}});

  f.profile.rows = {
      GridRow("Pump station", "0", "100", "300", "Pumpstation"),
      GridRow("Ridge foot", "300", "160", "300", "Nothing"),
      GridRow("Ridge top", "380", "160.8", "300", "Nothing"),
      GridRow("Valley", "1400", "150", "300", "Nothing"),
      GridRow("Crest", "2000", "150.00006", "300", "Nothing"),
      GridRow("Crest end", "3000", "150", "300", "Nothing"),
      GridRow("Fall foot", "3500", "110", "300", "Nothing"),
      GridRow("Reservoir", "4000", "130", "300", "Reservoir", "134"),
  };
  return f;
}

bool Save(const std::filesystem::path& file, SystemKind kind, const PipelineForms& forms) {
  return testing::SaveSampleProject(file, kind, forms, "make-fixture-projects");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-fixture-projects FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path pumping = folder / "pumping-20.qla";
  const std::filesystem::path gravitation = folder / "gravitation.qla";
  const std::filesystem::path shortSpacing = folder / "short-spacing.qla";
  const std::filesystem::path ridges = folder / "ridges.qla";
  PipelineForms refused = PumpingForms(shortSpacing.filename().string());
  refused.general.txtReleaseDistance = "50";
  const bool ok = Save(pumping, SystemKind::Pumping, PumpingForms(pumping.filename().string())) &&
                  Save(gravitation, SystemKind::Gravitation,
                       GravitationForms(gravitation.filename().string())) &&
                  Save(shortSpacing, SystemKind::Pumping, refused) &&
                  Save(ridges, SystemKind::Pumping, RidgesForms(ridges.filename().string()));
  return ok ? 0 : 1;
}
