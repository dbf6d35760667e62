/*
 * Two parts of the economic form are checked: which controls the yes and no options switch, and
 * when the pump table may be turned into a curve. The control list depends on the system type and
 * its order is fixed, since the switch steps are compared with it index by index. A pump table
 * passes from the form's text boxes through a check that gives either a refusal with the field to
 * correct or a curve, and a passed curve is then applied to the project state.
 */
#include "core/entry/economic_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qkiro {
namespace {

constexpr std::int16_t kPumping = 0;
constexpr std::int16_t kGravitation = 1;

// Writes each control as one text, so that order and element are compared together: element 2 of
// txtH becomes txtH(2), and a negative element gives the bare name.
std::vector<std::string> Names(const std::vector<EconomicControl>& controls) {
  std::vector<std::string> names;
  for (const EconomicControl& c : controls) {
    names.push_back(std::string(c.control) +
                    (c.element >= 0 ? "(" + std::to_string(c.element) + ")" : ""));
  }
  return names;
}

const std::vector<std::string> kRates = {
    "fraPump", "fraGravitation", "Label10",       "Label11",         "Label12",  "Label13",
    "Label14", "lblPeriod",      "txtEscalation", "txtDiscountRate", "vscPeriod"};

TEST(EconomicInputControls, GravitationSwitchesRatesThenWaterSales) {
  std::vector<std::string> expected = kRates;
  for (const char* name : {"Label8", "lblCurrencyUnit", "txtWaterCost", "comWaterVolumeUnit"}) {
    expected.push_back(name);
  }
  EXPECT_EQ(Names(EconomicInputControls(kGravitation)), expected);
}

TEST(EconomicInputControls, PumpingSwitchesRatesLabelsPointsByPointThenTheRest) {
  std::vector<std::string> expected = kRates;
  for (const char* name :
       {"Label2", "Label3", "Label5", "Label6", "Label7", "Label9", "lblCurrencyUnit1"}) {
    expected.push_back(name);
  }
  // The order runs by point, not by column: Label4(0), txtH(0), txtQ(0), txtEfficiency(0), then
  // Label4(1). With 11 rates, 7 labels, these 24 and 5 more the list has 47 entries.
  for (int i = 0; i < 6; ++i) {
    for (const char* name : {"Label4", "txtH", "txtQ", "txtEfficiency"}) {
      expected.push_back(std::string(name) + "(" + std::to_string(i) + ")");
    }
  }
  for (const char* name :
       {"txtPumphours", "txtEnergyCost", "comFlowUnits", "comHeadUnits", "sscView"}) {
    expected.push_back(name);
  }
  EXPECT_EQ(Names(EconomicInputControls(kPumping)), expected);
}

TEST(EnableEconomicInput, OptionsSetEveryControlAndTheFlag) {
  struct Case {
    bool yes;
    bool no;
    std::int16_t system;
    std::optional<std::int16_t> flag;
  };
  const Case cases[] = {
      {true, false, kPumping, 1},
      {false, true, kPumping, 0},
      {true, false, kGravitation, 1},
      {false, true, kGravitation, 0},
      {false, false, kPumping, std::nullopt},  // neither option: nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yes << c.no << c.system);
    const EconomicSwitch result = EnableEconomicInput(c.yes, c.no, c.system);
    EXPECT_EQ(result.EconomicDataActive, c.flag);
    // With neither option chosen there are no steps, so the row must leave before the sizes are
    // compared with a list that is not empty.
    if (!c.flag) {
      EXPECT_TRUE(result.steps.empty());
      continue;
    }
    const std::vector<EconomicControl> controls = EconomicInputControls(c.system);
    ASSERT_EQ(result.steps.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      EXPECT_EQ(result.steps[i].control, controls[i]);
      EXPECT_EQ(result.steps[i].enabled, c.yes);
    }
  }
}

// A pump table of "1" everywhere, with one box changed.
EconomicFormData PumpTable(const char* box = nullptr, std::size_t element = 0,
                           const std::string& text = "") {
  EconomicFormData form;
  for (std::size_t i = 0; i < 6; ++i) {
    form.txtH[i] = "1";
    form.txtQ[i] = "1";
    form.txtEfficiency[i] = "1";
  }
  // Must come before the string is built, as a std::string cannot be made from a null pointer.
  if (box == nullptr) return form;
  std::string box_name = box;
  // Takes a reference into form, so that the write below changes the table that is returned. Any
  // name other than H or Q means the efficiency column.
  auto& boxes = box_name == "H" ? form.txtH : box_name == "Q" ? form.txtQ : form.txtEfficiency;
  boxes[element] = text;
  return form;
}

TEST(CheckPumpCurve, IncompleteOrNegativeOrNotANumberRefusesWithTheIncompleteNotice) {
  struct Case {
    const char* box;
    std::size_t element;
    const char* text;
  };
  // The other seventeen boxes hold 1, so the bad one alone must cause the refusal and be the field
  // named.
  const Case cases[] = {
      {"H", 0, ""},     {"Q", 3, ""},   {"E", 5, ""},      {"H", 2, "-1"},
      {"Q", 0, "-0.5"}, {"E", 1, "-3"}, {"H", 4, "1.2.3"}, {"Q", 1, "."},
      {"E", 2, "abc"},  {"H", 0, " "},  {"Q", 5, "1e999"},  // beyond the single range
  };
  for (const Case& c : cases) {
    const PumpCurveCheck check = CheckPumpCurve(PumpTable(c.box, c.element, c.text));
    ASSERT_TRUE(check.refusal.has_value()) << c.box << c.element << " '" << c.text << "'";
    EXPECT_EQ(*check.refusal, PumpCurveIncompleteNotice());
    const std::string box = std::string(c.box) == "H"   ? "txtH"
                            : std::string(c.box) == "Q" ? "txtQ"
                                                        : "txtEfficiency";
    EXPECT_EQ(check.field, box + "(" + std::to_string(c.element) + ")");
  }
  EXPECT_EQ(PumpCurveIncompleteNotice(),
            (Notice{"QUELLAIR KIRO : ERROR",
                    "The pump curve data must be completed before it can be viewed.",
                    NoticeIcon::Warning}));
}

TEST(CheckPumpCurve, AllZeroRefusedOnlyAfterEveryPointIsComplete) {
  EconomicFormData zeros;
  for (std::size_t i = 0; i < 6; ++i) zeros.txtH[i] = zeros.txtQ[i] = zeros.txtEfficiency[i] = "0";
  // Zero counts as filled in, so this table is complete and gets the second notice instead of the
  // first.
  EXPECT_EQ(CheckPumpCurve(zeros).refusal,
            (Notice{"Error !", "All the pump data cannot be zero !", NoticeIcon::Warning}));
  EXPECT_EQ(CheckPumpCurve(zeros).field, "txtH(0)") << "the correction starts at the first head";

  // An empty box at the last point wins over the all-zero table.
  EconomicFormData incomplete = zeros;
  incomplete.txtEfficiency[5] = "";
  EXPECT_EQ(CheckPumpCurve(incomplete).refusal, PumpCurveIncompleteNotice());
  EXPECT_EQ(CheckPumpCurve(incomplete).field, "txtEfficiency(5)");

  // One positive value among zeros is enough.
  EconomicFormData one = zeros;
  one.txtQ[3] = "0.5";
  EXPECT_FALSE(CheckPumpCurve(one).refusal.has_value());
}

TEST(CheckPumpCurve, CurveCopiesPointsAndUnitsIntoTheState) {
  EconomicFormData form;
  // Heads fall from 60 to 10, flows rise from 0 to 500 and efficiencies from 70.5 to 75.5, so a
  // swapped column or point shows. The zero flow at the first point is accepted, and the blanks
  // around the efficiency are ignored.
  for (std::size_t i = 0; i < 6; ++i) {
    form.txtH[i] = std::to_string(60 - 10 * static_cast<int>(i));
    form.txtQ[i] = std::to_string(100 * static_cast<int>(i));
    form.txtEfficiency[i] = " 7" + std::to_string(i) + ".5 ";
  }
  form.comHeadUnits = 1;
  form.comFlowUnits = 3;
  const PumpCurveCheck check = CheckPumpCurve(form);
  ASSERT_FALSE(check.refusal.has_value());

  ProjectState state;
  ApplyPumpCurve(check.curve, state);
  // The form counts points from 0 and the state from 1: txtH[2], which is 40, must arrive in
  // PumpHead[3].
  for (std::size_t p = 1; p <= 6; ++p) {
    EXPECT_EQ(state.PumpHead[p], 60.0f - 10.0f * static_cast<float>(p - 1));
    EXPECT_EQ(state.PumpFlow[p], 100.0f * static_cast<float>(p - 1));
    EXPECT_EQ(state.PumpEfficiency[p], 70.5f + static_cast<float>(p - 1));
  }
  EXPECT_EQ(state.PumpHeadUnit, 1);
  EXPECT_EQ(state.PumpFlowUnit, 3);
}

}  // namespace
}  // namespace qkiro
