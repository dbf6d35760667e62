/*
 * Runs AnalyseDeepWell on filled-in forms and checks what comes back: fill steps with the captions
 * and the window width, or a notice naming the input that failed. Many cases start from
 * WorkedExample and change an entry or two, so a different outcome comes from that change. Sized
 * reduces a successful analysis to its four captions, while the refusal tests read the notice
 * directly. ProjectState is an output as well: the entries are stored there once the boxes have
 * parsed and before their values are checked.
 */
#include "core/deepwell/deep_well_sizing.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/core/fill_lines.h"

namespace qkiro {
namespace {

using testing::FillLines;

// The metric worked example: water, 200 l/s, 30 m head, levels 100, 95, 80 and 70 m, a well of
// 200 mm.
DeepWellFormData WorkedExample() {
  // The lift is ground level minus operating level, 100 - 80 = 20 m, so the 30 m head leaves 10 m
  // to spare. Changes to these numbers shift many cases below, which rely on that margin and on
  // the order of the levels. Units not set here keep the form's defaults.
  DeepWellFormData form;
  form.txtFlowrate = "200";
  form.comFlowrate = 3;  // l/s
  form.txtHead = "30";
  form.txtGroundLevel = "100";
  form.txtWaterRestLevel = "95";
  form.txtOperatingLevel = "80";
  form.txtPumpLevel = "70";
  form.txtDiameterDW = "200";
  return form;
}

// A well by its entries; the head and the levels share feetOrMetres (0 m, 1 ft).
DeepWellFormData Well(const char* flow, int flowUnit, const char* head,
                      std::array<const char*, 4> levels, const char* diameter, int diameterUnit,
                      int feetOrMetres) {
  // Fluid type and installation are not parameters; they keep the defaults of DeepWellFormData.
  DeepWellFormData form;
  form.txtFlowrate = flow;
  form.comFlowrate = flowUnit;
  form.txtHead = head;
  form.txtGroundLevel = levels[0];
  form.txtWaterRestLevel = levels[1];
  form.txtOperatingLevel = levels[2];
  form.txtPumpLevel = levels[3];
  form.txtDiameterDW = diameter;
  form.comDiameterUnits = diameterUnit;
  form.comHeadUnits = feetOrMetres;
  form.comLevelUnits = feetOrMetres;
  return form;
}

struct Captions {
  std::string valve, a, b, c;
};

// The captions a sizing wrote, after checking it wrote them in order and widened the window.
Captions Sized(const DeepWellFormData& form) {
  ProjectState state;
  const DeepWellSizing sizing = AnalyseDeepWell(form, state);
  // The streamed text is evaluated only when the expectation fails, that is when a notice exists,
  // so the dereference never meets an empty optional.
  EXPECT_FALSE(sizing.notice.has_value()) << sizing.notice->text;
  const auto& steps = sizing.fill.steps;
  // The checks below index up to steps[4], so a wrong count has to leave here. ASSERT macros
  // cannot be used in a function that returns a value, hence the recorded failure and the empty
  // captions.
  if (steps.size() != 5) {
    ADD_FAILURE() << "five steps expected";
    return {};
  }
  const std::vector<std::string> order = {"lblConnectorA", "lblConnectorB", "lblConnectorC",
                                          "lblRequiredValve"};
  for (std::size_t k = 0; k < order.size(); ++k) {
    EXPECT_EQ(steps[k].control, order[k]);
    EXPECT_EQ(steps[k].action, FillAction::Caption);
  }
  EXPECT_EQ(steps[4].action, FillAction::Width);
  EXPECT_EQ(steps[4].value, 12630);
  EXPECT_EQ(steps[4].control, "");
  // The steps arrive as A, B, C, valve, but Captions lists the valve first, so the indices are
  // reordered.
  return {steps[3].text, steps[0].text, steps[1].text, steps[2].text};
}

struct SizingCase {
  const char* name;
  DeepWellFormData form;
  Captions expected;
};

// The form is taken by value, so the change stays in this case's copy. The lambdas passed in must
// capture nothing, or they would not convert to a function pointer.
DeepWellFormData With(DeepWellFormData form, void (*change)(DeepWellFormData&)) {
  change(form);
  return form;
}

TEST(DeepWellSizing, SizesTheValveAndTheCollector) {
  // In the wells of 200 mm the smallest C is 300, which is 1.5 times B. A is B plus C plus a
  // length that goes with the valve: 150 mm for the 25 mm valve, 200 for 80, 250 for 150 and 300
  // for 200. The worked example gives 200 + 505 + 250 = 955.
  const SizingCase cases[] = {
      // Climbs from the 3 in row (free fall 304.9 l/s) to the 6 in row.
      {"worked example",
       WorkedExample(),
       {"VUZu Double Acting air valve - 150 mm", "A = 955 mm", "B = 200 mm", "C = 505 mm"}},
      {"diameter in metres",
       With(WorkedExample(),
            [](DeepWellFormData& f) {
              // The same well as 200 mm, so only the unit and the number of decimals in the
              // captions may differ.
              f.txtDiameterDW = "0.2";
              f.comDiameterUnits = 1;
            }),
       {"VUZu Double Acting air valve - 150 mm", "A = 0.955 m", "B = 0.200 m", "C = 0.505 m"}},
      {"sewage",
       With(WorkedExample(), [](DeepWellFormData& f) { f.comFluidType = 1; }),
       {"DIZo Double Acting air valve - 150 mm", "A = 955 mm", "B = 200 mm", "C = 505 mm"}},
      {"US units",
       Well("7", 4, "100", {"330", "310", "265", "230"}, "8", 2, 1),
       {"VUZu Double Acting air valve - 6 in", "A = 29.7 in", "B = 8.0 in", "C = 12.0 in"}},
      {"diameter in feet",
       Well("7", 4, "100", {"330", "310", "265", "230"}, "0.6666667", 3, 1),
       {"VUZu Double Acting air valve - 6 in", "A = 2.48 ft", "B = 0.67 ft", "C = 1.00 ft"}},
      // Four valves of 8 in hold the collector within five diameters.
      {"top row",
       Well("5", 2, "600", {"600", "590", "100", "90"}, "200", 0, 0),
       {"VUZu Double Acting air valve - 4 x 200 mm", "A = 800 mm", "B = 200 mm", "C = 300 mm"}},
      // No row holds it: the search passes row 9.
      {"special analysis",
       Well("20", 2, "600", {"600", "590", "100", "90"}, "200", 0, 0),
       {"VUZu Double Acting air valve - Special analysis required", "A = -", "B = -", "C = -"}},
      // No lift: no air to hold; the collector is 1.5 diameters on the first row.
      {"equal levels",
       Well("200", 3, "10", {"50", "50", "50", "50"}, "200", 0, 0),
       {"VUZu Double Acting air valve - 25 mm", "A = 650 mm", "B = 200 mm", "C = 300 mm"}},
      // A head equal to the lift: p is 0, raised to 1 bar.
      {"pressure raised to 1 bar",
       With(WorkedExample(), [](DeepWellFormData& f) { f.txtHead = "20"; }),
       {"VUZu Double Acting air valve - 150 mm", "A = 1124 mm", "B = 200 mm", "C = 674 mm"}},
      // 200 m above the lift: p is 20, lowered to 10 bar; the 3 in valve releases it all.
      {"pressure lowered to 10 bar",
       With(WorkedExample(), [](DeepWellFormData& f) { f.txtHead = "220"; }),
       {"VUZu Double Acting air valve - 80 mm", "A = 700 mm", "B = 200 mm", "C = 300 mm"}},
      // The collector narrows in wide wells.
      {"well of 1.5 m",
       With(WorkedExample(),
            [](DeepWellFormData& f) {
              f.txtDiameterDW = "1.5";
              f.comDiameterUnits = 1;
            }),
       {"VUZu Double Acting air valve - Special analysis required", "A = -", "B = -", "C = -"}},
  };
  for (const SizingCase& c : cases) {
    // Adds the row's name to any failure, including those raised inside Sized.
    SCOPED_TRACE(c.name);
    const Captions got = Sized(c.form);
    EXPECT_EQ(got.valve, c.expected.valve);
    EXPECT_EQ(got.a, c.expected.a);
    EXPECT_EQ(got.b, c.expected.b);
    EXPECT_EQ(got.c, c.expected.c);
  }
}

TEST(DeepWellSizing, CollectorWidthFollowsTheWellDiameter) {
  // Levels equal, so the collector is 1.5 B high on the first row.
  const auto collector = [](const char* diameter) {
    // Equal levels pass the order checks, which refuse a level only when it lies above the one
    // before it.
    DeepWellFormData form;
    form.txtFlowrate = "1";
    form.txtHead = "10";
    form.txtGroundLevel = form.txtWaterRestLevel = form.txtOperatingLevel = form.txtPumpLevel =
        "10";
    form.txtDiameterDW = diameter;
    form.comDiameterUnits = 1;  // m
    return Sized(form).b;
  };
  // The width is no fixed share of the well: 0.3 m is kept whole, 1.5 m gives 60 percent and 2 m
  // gives 35 percent. A wider well can therefore get a narrower collector.
  EXPECT_EQ(collector("0.3"), "B = 0.300 m");
  EXPECT_EQ(collector("1.5"), "B = 0.900 m");
  EXPECT_EQ(collector("2"), "B = 0.700 m");
}

struct RefusalCase {
  const char* name;
  void (*change)(DeepWellFormData&);
  const char* message;
};

TEST(DeepWellSizing, RefusesTheFirstFailingInputInOrder) {
  // The other entries stay valid, so the message can only come from the changed ones. Rows with
  // two bad entries fix the order: with flow and head both 0 the flow is reported, and letters in
  // the head box win over a zero flow. An empty or blank box counts as 0, not as a text that is no
  // number. The ground level of 1e39 would also make the lift exceed the head, yet the range
  // message is expected, so that check has to come before the comparison with the head.
  const RefusalCase cases[] = {
      {"flow and head 0",
       [](DeepWellFormData& f) {
         f.txtFlowrate = "0";
         f.txtHead = "";
       },
       "The pump maximum flow rate cannot be zero."},
      {"negative flow", [](DeepWellFormData& f) { f.txtFlowrate = "-5"; },
       "The pump maximum flow rate must be greater than zero."},
      {"head 0", [](DeepWellFormData& f) { f.txtHead = " "; }, "The pump head cannot be zero."},
      // A text that is no number is refused before any value is checked.
      {"head of letters",
       [](DeepWellFormData& f) {
         f.txtFlowrate = "0";
         f.txtHead = "abc";
       },
       "Enter the pump operating head (must be greater than zero) !"},
      {"flow that only starts with a number", [](DeepWellFormData& f) { f.txtFlowrate = "12abc"; },
       "Enter the maximum pump flow rate (must be greater than zero) !"},
      {"level with a comma", [](DeepWellFormData& f) { f.txtWaterRestLevel = "9,5"; },
       "Enter the water rest level elevation!"},
      {"level of a minus", [](DeepWellFormData& f) { f.txtPumpLevel = "-"; },
       "Enter the pump installation level!"},
      {"diameter of an exponent", [](DeepWellFormData& f) { f.txtDiameterDW = "1d3"; },
       "Enter the diameter of the deep well (must be greater than zero) !"},
      {"diameter unfinished", [](DeepWellFormData& f) { f.txtDiameterDW = "2e"; },
       "Enter the diameter of the deep well (must be greater than zero) !"},
      {"diameter empty", [](DeepWellFormData& f) { f.txtDiameterDW = ""; },
       "The diameter of the deep well cannot be zero."},
      {"negative diameter", [](DeepWellFormData& f) { f.txtDiameterDW = "-200"; },
       "The diameter of the deep well must be greater than zero."},
      {"rest level above ground", [](DeepWellFormData& f) { f.txtWaterRestLevel = "100.5"; },
       "The ground level should be greater than the water rest level!"},
      {"operating level above rest level", [](DeepWellFormData& f) { f.txtOperatingLevel = "96"; },
       "The water rest level should be greater than the operating level!"},
      {"pump above operating level", [](DeepWellFormData& f) { f.txtPumpLevel = "81"; },
       "The operating level should be greater than the pump level!"},
      {"head below lift", [](DeepWellFormData& f) { f.txtHead = "19.9"; },
       "The ground level minus the minimum operating level can not be greater than the pumping "
       "head!"},
      {"beyond single precision", [](DeepWellFormData& f) { f.txtGroundLevel = "1e39"; },
       "The input values are out of range."},
      {"free fall beyond single precision",
       [](DeepWellFormData& f) {
         // 1e18 itself fits in single precision, whose limit is about 3.4e38; it is the flow
         // worked out from the diameter that does not.
         f.txtDiameterDW = "1e18";
         f.comDiameterUnits = 1;
       },
       "The input values are out of range."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Form and state are new for each row, so no change carries over to the next one.
    DeepWellFormData form = WorkedExample();
    c.change(form);
    ProjectState state;
    const DeepWellSizing sizing = AnalyseDeepWell(form, state);
    // The notice is dereferenced below, so a missing one must end the test here.
    ASSERT_TRUE(sizing.notice.has_value());
    EXPECT_EQ(sizing.notice->text, c.message);
    EXPECT_EQ(sizing.notice->title, "Error !");
    EXPECT_EQ(sizing.notice->icon, NoticeIcon::Warning);
    EXPECT_EQ(FillLines(sizing.fill), std::vector<std::string>{"frmDeepWell. Visible 1"})
        << "the window shows; no caption, width or focus changes";
  }
}

TEST(DeepWellSizing, ComparesHeadAndLiftInMetres) {
  // 100 ft of head (30.48 m) lifts 30 m.
  DeepWellFormData form = WorkedExample();
  // Compared as bare numbers, 100 and 98 would both exceed the lift of 30; only the conversion to
  // metres makes the second one fail.
  form.txtHead = "100";
  form.comHeadUnits = 1;
  form.txtOperatingLevel = "70";
  // The pump has to move down with the operating level: at 70 m both would be equal, and 60 m
  // keeps it clearly below.
  form.txtPumpLevel = "60";
  ProjectState state;
  EXPECT_FALSE(AnalyseDeepWell(form, state).notice.has_value());
  form.txtHead = "98";  // 29.87 m
  EXPECT_TRUE(AnalyseDeepWell(form, state).notice.has_value());
}

TEST(DeepWellSizing, StoresEveryInputBeforeTheChecks) {
  DeepWellFormData form = WorkedExample();
  form.txtFlowrate = "0";  // refused
  form.txtHead = "12";
  // Blanks around the number and an exponent written with e are accepted, so this reads as 150.
  form.txtDiameterDW = " 1.5e2 ";
  form.comFluidType = 1;
  form.comHeadUnits = 1;
  form.comLevelUnits = 1;
  form.comDiameterUnits = 2;
  form.comInstallation = 1;
  ProjectState state;
  ASSERT_TRUE(AnalyseDeepWell(form, state).notice.has_value());
  EXPECT_EQ(state.DeepWellFlowRate, 0);
  EXPECT_EQ(state.DeepWellFlowRateUnit, 3);
  // Values are stored as entered beside their unit index: 12 ft stays 12 and is not turned into
  // metres.
  EXPECT_EQ(state.DeepWellPumpHead, 12);
  EXPECT_EQ(state.DeepWellHeadUnit, 1);
  EXPECT_EQ(state.DeepWellFluidType, 1);
  EXPECT_EQ(state.GroundLevel, 100);
  EXPECT_EQ(state.WaterRestLevel, 95);
  EXPECT_EQ(state.OperatingLevel, 80);
  EXPECT_EQ(state.PumpLevel, 70);
  EXPECT_EQ(state.DeepWellLevelUnit, 1);
  EXPECT_EQ(state.DeepWellDiameter, 150);
  EXPECT_EQ(state.DeepWellDiameterUnit, 2);
  EXPECT_EQ(state.InstallationType, 1);

  // A box without a number stores nothing at all.
  form.txtFlowrate = "5";
  form.txtPumpLevel = "7.0.1";
  // A new state, since the first one already holds values. The flow of 5 is valid and would show
  // up here if boxes were stored one by one; a bad pump level has to stop the storing of those
  // before it.
  ProjectState untouched;
  ASSERT_TRUE(AnalyseDeepWell(form, untouched).notice.has_value());
  EXPECT_EQ(untouched.DeepWellFlowRate, 0);
  EXPECT_EQ(untouched.DeepWellPumpHead, 0);
}

TEST(DeepWellSizing, TheSameInputsGiveTheSameCaptions) {
  // Each call to Sized has its own ProjectState, so a difference could only come from something
  // kept between analyses.
  const Captions first = Sized(WorkedExample());
  const Captions second = Sized(WorkedExample());
  EXPECT_EQ(first.a + first.b + first.c + first.valve,
            second.a + second.b + second.c + second.valve);
}

TEST(DeepWellSizing, FlowUnitsUseTheirWrittenFactors) {
  // 0.19 Mgal/h (USA) at 1.051503 is 199.8 l/s, as good as the worked example's 200 l/s.
  DeepWellFormData form = WorkedExample();
  // 0.1902041 x 1.051503 is 0.2000 m³/s, or 200 l/s, which must pick the same valve as the worked
  // example.
  form.txtFlowrate = "0.1902041";
  form.comFlowrate = 7;
  EXPECT_EQ(Sized(form).valve, "VUZu Double Acting air valve - 150 mm");
}

}  // namespace
}  // namespace qkiro
