/*
 * Turns the steps of a form fill into text, one line a step in the fill's order. FillLines calls
 * FillLine for each step; FillLine takes the window part from WindowName, then adds control,
 * element, action name and a value written in a form that depends on the action. Nothing is kept
 * between calls, so a line depends on its step alone.
 */
#include "support/core/fill_lines.h"

#include <cstdint>
#include <optional>

#include "core/text/short_date.h"

namespace qkiro::testing {

std::string WindowName(ProjectWindow window) {
  switch (window) {
    case ProjectWindow::Main:
      return "MDIProject";
    case ProjectWindow::General:
      return "frmGeneral";
    case ProjectWindow::Profile:
      return "frmProfile";
    case ProjectWindow::Economic:
      return "frmPG";
    case ProjectWindow::Results:
      return "frmResults";
    case ProjectWindow::ProfileView:
      return "frmView";
    case ProjectWindow::PumpView:
      return "frmPumpView";
    case ProjectWindow::DeepWell:
      return "frmDeepWell";
  }
  return "?";
}

std::string FillLine(const FillStep& step) {
  // Indexed by the action's number, so the names must stand in the order of FillAction's values,
  // and the array has to grow with the enum or the lookup reads past its end.
  static const char* const kActions[] = {
      "Text", "Caption", "ListIndex", "ListItems", "ScrollValue", "Date", "Select", "Visible",
      "Top",  "Left",    "Height",    "Width",     "Progress",    "Grid", "Call",   "Flags"};
  std::string line =
      (step.action == FillAction::Flags ? "" : WindowName(step.window)) + "." + step.control;
  if (step.element >= 0) line += "(" + std::to_string(step.element) + ")";
  line += std::string(" ") + kActions[static_cast<int>(step.action)];
  switch (step.action) {
    case FillAction::Text:
    case FillAction::Caption:
      return line + " \"" + step.text + "\"";
    case FillAction::Date:
      // With value 0 the step's text stands quoted in place of the date, as in: Date "2024/02/30".
      return line + " " + (step.value != 0 ? text::ShortDateText(step.date) : "\"" + step.text + "\"");
    case FillAction::ListItems:
      for (const std::string& item : step.items) line += " \"" + item + "\"";
      return line;
    case FillAction::ShowProfileGrid:
      // The count takes in the heading row: a heading and two data rows give "3 rows".
      return line + " " + std::to_string(step.grid.rows.size()) + " rows";
    case FillAction::Call:
      return line;
    case FillAction::Flags: {
      const FlagWrites& f = step.flags;
      const auto put = [&line](const char* name, const std::optional<std::int16_t>& value) {
        // An unset flag is left out while one set to 0 prints as =0, so a comparison tells them
        // apart.
        if (value) line += std::string(" ") + name + "=" + std::to_string(*value);
      };
      put("ExistingPipeline", f.ExistingPipeline);
      put("ResultsAvailable", f.ResultsAvailable);
      put("PipelineProjectOpen", f.PipelineProjectOpen);
      put("PipelineProjectSaved", f.PipelineProjectSaved);
      put("ProfileViewReady", f.ProfileViewReady);
      put("DeepWellProjectOpen", f.DeepWellProjectOpen);
      put("DeepWellProjectSaved", f.DeepWellProjectSaved);
      put("SystemType", f.SystemType);
      put("AnalysisState", f.AnalysisState);
      return line;
    }
    default:
      return line + " " + std::to_string(step.value);
  }
}

std::vector<std::string> FillLines(const FormFill& fill) {
  std::vector<std::string> lines;
  for (const FillStep& step : fill.steps) lines.push_back(FillLine(step));
  return lines;
}

}  // namespace qkiro::testing
