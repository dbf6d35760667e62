#include "support/core/form_readback.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qkiro::testing {
namespace {

struct TextBox {
  std::string_view window;
  std::string_view control;
  std::string* box;
};

struct IndexBox {
  std::string_view window;
  std::string_view control;
  int* index;
};

// The option buttons of one group: choosing one clears the others.
struct OptionGroup {
  std::string_view window;
  std::array<std::string_view, 2> controls;
  std::array<bool*, 2> values;
};

void ApplyStep(const FillStep& step, PipelineForms& f) {
  GeneralFormData& g = f.general;
  ProfileFormData& p = f.profile;
  EconomicFormData& e = f.economic;
  const std::array<TextBox, 15> texts{{
      {"frmGeneral", "txtProject", &g.txtProject},
      {"frmGeneral", "txtDesigner", &g.txtDesigner},
      {"frmGeneral", "txtDescription", &g.txtDescription},
      {"frmGeneral", "txtKValue", &g.txtKValue},
      {"frmGeneral", "txtFlowrate", &g.txtFlowrate},
      {"frmGeneral", "txtFillrate", &g.txtFillrate},
      {"frmGeneral", "txtDPressure", &g.txtDPressure},
      {"frmGeneral", "txtReleaseDistance", &g.txtReleaseDistance},
      {"frmGeneral", "txtTemperature", &g.txtTemperature},
      {"frmGeneral", "txtElevation", &g.txtElevation},
      {"frmPG", "txtDiscountRate", &e.txtDiscountRate},
      {"frmPG", "txtEscalation", &e.txtEscalation},
      {"frmPG", "txtPumphours", &e.txtPumphours},
      {"frmPG", "txtEnergyCost", &e.txtEnergyCost},
      {"frmPG", "txtWaterCost", &e.txtWaterCost},
  }};
  const std::array<IndexBox, 20> indexes{{
      {"frmGeneral", "comFluidType", &g.comFluidType},
      {"frmGeneral", "comPipeMaterial", &g.comPipeMaterial},
      {"frmGeneral", "comKValueUnit", &g.comKValueUnit},
      {"frmGeneral", "comFlowrate", &g.comFlowrate},
      {"frmGeneral", "comFillrate", &g.comFillrate},
      {"frmGeneral", "comDPressure", &g.comDPressure},
      {"frmGeneral", "comReleaseDistanceUnit", &g.comReleaseDistanceUnit},
      {"frmGeneral", "comTemperatureUnit", &g.comTemperatureUnit},
      {"frmGeneral", "comElevationUnits", &g.comElevationUnits},
      {"frmGeneral", "comValveClass", &g.comValveClass},
      {"frmGeneral", "comStandarized", &g.comStandarized},
      {"frmGeneral", "vscRupture", &g.vscRupture},
      {"frmProfile", "comDiameterUnits", &p.comDiameterUnits},
      {"frmProfile", "comCoordinatesUnitX", &p.comCoordinatesUnitX},
      {"frmProfile", "comCoordinatesUnitY", &p.comCoordinatesUnitY},
      {"frmProfile", "comAD", &p.comAD},
      {"frmPG", "comFlowUnits", &e.comFlowUnits},
      {"frmPG", "comHeadUnits", &e.comHeadUnits},
      {"frmPG", "comWaterVolumeUnit", &e.comWaterVolumeUnit},
      {"frmPG", "vscPeriod", &e.vscPeriod},
  }};
  const std::array<OptionGroup, 3> options{{
      {"frmProfile", {"optArea", "optDiameter"}, {&p.optArea, &p.optDiameter}},
      {"frmProfile", {"optNew", "optExisting"}, {&p.optNew, &p.optExisting}},
      {"frmPG", {"optYes", "optNo"}, {&e.optYes, &e.optNo}},
  }};

  switch (step.action) {
    case FillAction::Text:
      if (step.window == "frmPG" && step.element >= 0 && step.element < PumpPointCount) {
        const auto k = static_cast<std::size_t>(step.element);
        if (step.control == "txtH") e.txtH[k] = step.text;
        if (step.control == "txtQ") e.txtQ[k] = step.text;
        if (step.control == "txtEfficiency") e.txtEfficiency[k] = step.text;
        return;
      }
      for (const TextBox& t : texts) {
        if (t.window == step.window && t.control == step.control) *t.box = step.text;
      }
      return;
    case FillAction::ListIndex:
    case FillAction::ScrollValue:
      for (const IndexBox& i : indexes) {
        if (i.window == step.window && i.control == step.control) *i.index = step.value;
      }
      return;
    case FillAction::Caption:
      if (step.window == "frmGeneral" && step.control == "lblFileName") g.lblFileName = step.text;
      return;
    case FillAction::Date:
      if (step.window == "frmGeneral" && step.control == "dtpDate") g.dtpDate = step.date;
      return;
    case FillAction::Select:
      for (const OptionGroup& group : options) {
        if (group.window != step.window) continue;
        for (std::size_t k = 0; k < group.controls.size(); ++k) {
          if (group.controls[k] != step.control) continue;
          *group.values[k] = step.value != 0;
          if (step.value != 0) *group.values[1 - k] = false;
        }
      }
      return;
    case FillAction::ShowProfileGrid:
      // The heading row is not data.
      p.rows.assign(step.grid.rows.size() > 1 ? step.grid.rows.begin() + 1 : step.grid.rows.end(),
                    step.grid.rows.end());
      return;
    default:
      return;
  }
}

}  // namespace

void ApplyFillToForms(const FormFill& fill, PipelineForms& forms) {
  for (const FillStep& step : fill.steps) ApplyStep(step, forms);
}

PipelineForms FormsFromFill(const FormFill& fill) {
  PipelineForms forms;
  ApplyFillToForms(fill, forms);
  return forms;
}

}  // namespace qkiro::testing
