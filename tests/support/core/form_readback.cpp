/*
 * Plays a fill's steps in order onto plain form structs, so that the final contents can be checked
 * rather than the sequence of writes. ApplyFillToForms hands each step to ApplyStep, which
 * branches on the action and finds most targets by window and control name; FormsFromFill does the
 * same from default forms. ApplyDeepWellFill is a separate path with its own name lists. Later
 * steps overwrite earlier ones, and an unmatched name is passed over silently.
 */
#include "support/core/form_readback.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace qkiro::testing {
namespace {

using W = ProjectWindow;

struct TextBox {
  ProjectWindow window;
  std::string_view control;
  std::string* box;
};

struct IndexBox {
  ProjectWindow window;
  std::string_view control;
  int* index;
};

// The option buttons of one group: choosing one clears the others.
struct OptionGroup {
  ProjectWindow window;
  // The two arrays run in parallel: controls[k] names the button whose state values[k] points at.
  std::array<std::string_view, 2> controls;
  std::array<bool*, 2> values;
};

void ApplyStep(const FillStep& step, PipelineForms& f) {
  GeneralFormData& g = f.general;
  ProfileFormData& p = f.profile;
  EconomicFormData& e = f.economic;
  // The tables hold addresses inside `f`, so they are built on each call; static ones would keep
  // pointing into the first forms passed.
  const std::array<TextBox, 15> texts{{
      {W::General, "txtProject", &g.txtProject},
      {W::General, "txtDesigner", &g.txtDesigner},
      {W::General, "txtDescription", &g.txtDescription},
      {W::General, "txtKValue", &g.txtKValue},
      {W::General, "txtFlowrate", &g.txtFlowrate},
      {W::General, "txtFillrate", &g.txtFillrate},
      {W::General, "txtDPressure", &g.txtDPressure},
      {W::General, "txtReleaseDistance", &g.txtReleaseDistance},
      {W::General, "txtTemperature", &g.txtTemperature},
      {W::General, "txtElevation", &g.txtElevation},
      {W::Economic, "txtDiscountRate", &e.txtDiscountRate},
      {W::Economic, "txtEscalation", &e.txtEscalation},
      {W::Economic, "txtPumphours", &e.txtPumphours},
      {W::Economic, "txtEnergyCost", &e.txtEnergyCost},
      {W::Economic, "txtWaterCost", &e.txtWaterCost},
  }};
  // Scroll bars share this table with the lists because both set an int, so a ListIndex and a
  // ScrollValue step are treated alike.
  const std::array<IndexBox, 20> indexes{{
      {W::General, "comFluidType", &g.comFluidType},
      {W::General, "comPipeMaterial", &g.comPipeMaterial},
      {W::General, "comKValueUnit", &g.comKValueUnit},
      {W::General, "comFlowrate", &g.comFlowrate},
      {W::General, "comFillrate", &g.comFillrate},
      {W::General, "comDPressure", &g.comDPressure},
      {W::General, "comReleaseDistanceUnit", &g.comReleaseDistanceUnit},
      {W::General, "comTemperatureUnit", &g.comTemperatureUnit},
      {W::General, "comElevationUnits", &g.comElevationUnits},
      {W::General, "comValveClass", &g.comValveClass},
      {W::General, "comStandarized", &g.comStandarized},
      {W::General, "vscRupture", &g.vscRupture},
      {W::Profile, "comDiameterUnits", &p.comDiameterUnits},
      {W::Profile, "comCoordinatesUnitX", &p.comCoordinatesUnitX},
      {W::Profile, "comCoordinatesUnitY", &p.comCoordinatesUnitY},
      {W::Profile, "comAD", &p.comAD},
      {W::Economic, "comFlowUnits", &e.comFlowUnits},
      {W::Economic, "comHeadUnits", &e.comHeadUnits},
      {W::Economic, "comWaterVolumeUnit", &e.comWaterVolumeUnit},
      {W::Economic, "vscPeriod", &e.vscPeriod},
  }};
  const std::array<OptionGroup, 3> options{{
      {W::Profile, {"optArea", "optDiameter"}, {&p.optArea, &p.optDiameter}},
      {W::Profile, {"optNew", "optExisting"}, {&p.optNew, &p.optExisting}},
      {W::Economic, {"optYes", "optNo"}, {&e.optYes, &e.optNo}},
  }};

  switch (step.action) {
    case FillAction::Text:
      // The pump point boxes are arrays and the element picks the entry, from 0 to PumpPointCount
      // - 1. An Economic text step with such an element ends here and does not reach the table;
      // one for "txtEscalation" with element -1 goes on to it.
      if (step.window == W::Economic && step.element >= 0 && step.element < PumpPointCount) {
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
    case FillAction::Date:
      if (step.window == W::General && step.control == "dtpDate") {
        g.dtpDate = step.date;
        g.dtpDateHeld = step.text;
      }
      return;
    case FillAction::Select:
      for (const OptionGroup& group : options) {
        if (group.window != step.window) continue;
        for (std::size_t k = 0; k < group.controls.size(); ++k) {
          if (group.controls[k] != step.control) continue;
          *group.values[k] = step.value != 0;
          // 1 - k is the other button, which holds only for groups of two. "optDiameter" (k = 1)
          // with value 1 sets optDiameter and clears optArea at index 0; with value 0 it clears
          // just optDiameter, so both may end up false.
          if (step.value != 0) *group.values[1 - k] = false;
        }
      }
      return;
    // Replaces the rows held before. A grid of three rows leaves two; one with the heading alone
    // or with no rows leaves none, and the size test keeps begin() + 1 from passing the end of an
    // empty grid.
    case FillAction::ShowProfileGrid:
      // The heading row is not data.
      p.rows.assign(step.grid.rows.size() > 1 ? step.grid.rows.begin() + 1 : step.grid.rows.end(),
                    step.grid.rows.end());
      return;
    // Captions, list items, visibility and sizes leave the forms as they are; new list items, for
    // one, do not reset an index set earlier.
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

// Works on its own copy of the form and returns it, so the caller's stays as it was and controls
// without a step keep the values passed in.
DeepWellFormData ApplyDeepWellFill(const FormFill& fill, DeepWellFormData form) {
  for (const FillStep& step : fill.steps) {
    if (step.window != ProjectWindow::DeepWell) continue;
    const std::string& c = step.control;
    if (step.action == FillAction::Date) {
      form.dtpDate = step.date;
      form.dtpDateHeld = step.text;
    }
    if (step.action == FillAction::Text) {
      // The entry spelled std::pair gives the list its element type and the braced ones convert to
      // it, so at least one must stay spelled out.
      for (auto [name, box] : {std::pair{"txtProject", &form.txtProject},
                               {"txtDesigner", &form.txtDesigner},
                               {"txtDescription", &form.txtDescription},
                               {"txtFlowrate", &form.txtFlowrate},
                               {"txtHead", &form.txtHead},
                               {"txtGroundLevel", &form.txtGroundLevel},
                               {"txtWaterRestLevel", &form.txtWaterRestLevel},
                               {"txtOperatingLevel", &form.txtOperatingLevel},
                               {"txtPumpLevel", &form.txtPumpLevel},
                               {"txtDiameterDW", &form.txtDiameterDW}}) {
        if (c == name) *box = step.text;
      }
    }
    if (step.action == FillAction::ListIndex) {
      for (auto [name, index] : {std::pair{"comFluidType", &form.comFluidType},
                                 {"comFlowrate", &form.comFlowrate},
                                 {"comHeadUnits", &form.comHeadUnits},
                                 {"comLevelUnits", &form.comLevelUnits},
                                 {"comDiameterUnits", &form.comDiameterUnits},
                                 {"comInstallation", &form.comInstallation}}) {
        if (c == name) *index = step.value;
      }
    }
  }
  return form;
}

}  // namespace qkiro::testing
