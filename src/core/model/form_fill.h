#pragma once
// What the program writes into its windows after a project is created or opened, as one
// ordered list of steps. The order is part of the data: every write fires the control's change
// handler, and some handlers read other controls (the differential-pressure unit caps the
// pressure box, the new-pipeline option rereads the grid), so the program applies the steps
// exactly in list order. Windows go by ProjectWindow, controls by their names ("txtFlowrate").

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/profile_grid.h"
#include "core/model/project_state.h"
#include "core/model/project_window.h"
#include "core/text/short_date.h"

namespace qkiro {

enum class FillAction {
  Text,             // a text box's text
  Caption,          // a label's or a window's caption
  ListIndex,        // a list box's selected entry (value)
  ListItems,        // a list box cleared and given items
  ScrollValue,      // a scroll bar's value
  Date,             // a date picker's date; see FillBuilder::StoredDate
  Select,           // an option button: value 1 selected, 0 cleared
  Visible,          // a window, frame, panel or label: value 1 shown, 0 hidden
  Top,              // twips (value)
  Left,             // twips (value)
  Height,           // twips (value)
  Width,            // twips (value)
  ProgressValue,    // the main window's progress bar (value, 0 to 100)
  ShowProfileGrid,  // the profile grid rebuilt from grid
  Call,             // the window procedure named by control ("EnableEconomicInput", ...)
  Flags,            // project flags set on the state (ApplyFlags), after the writes before it
};

// Flags a fill sets once the windows are filled; absent ones stay as they are.
struct FlagWrites {
  std::optional<std::int16_t> ExistingPipeline;
  std::optional<std::int16_t> ResultsAvailable;
  std::optional<std::int16_t> PipelineProjectOpen;
  std::optional<std::int16_t> PipelineProjectSaved;
  std::optional<std::int16_t> ProfileViewReady;
  std::optional<std::int16_t> DeepWellProjectOpen;
  std::optional<std::int16_t> DeepWellProjectSaved;
  std::optional<std::int16_t> SystemType;
  std::optional<std::int16_t> AnalysisState;
  friend bool operator==(const FlagWrites&, const FlagWrites&) = default;
};

void ApplyFlags(const FlagWrites& flags, ProjectState& state);

struct FillStep {
  ProjectWindow window = ProjectWindow::Main;  // a Flags step writes none and says Main
  std::string control;  // empty: the window itself; for Call the procedure's name
  int element = -1;     // element of a control array (txtH(0) is "txtH", 0); -1 otherwise
  FillAction action = FillAction::Text;
  std::string text;                // Text, Caption (UTF-8)
  int value = 0;                   // ListIndex, ScrollValue, Select, Visible, Top, Left, Height,
                                   // ProgressValue
  std::vector<std::string> items;  // ListItems (UTF-8)
  text::Date date;                 // Date: the date shown, or where value is 0 the date a
                                   // change begins from
  ProfileGridContent grid;         // ShowProfileGrid
  FlagWrites flags;                // Flags
  friend bool operator==(const FillStep&, const FillStep&) = default;
};

struct FormFill {
  std::vector<FillStep> steps;
  friend bool operator==(const FormFill&, const FormFill&) = default;

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // Position of the first (or last) step that writes the control with this action; npos if none.
  [[nodiscard]] std::size_t Find(ProjectWindow window, std::string_view control, FillAction action,
                                 int element = -1) const;
  [[nodiscard]] std::size_t FindLast(ProjectWindow window, std::string_view control,
                                     FillAction action, int element = -1) const;
  // The first such step, or nullptr.
  [[nodiscard]] const FillStep* Step(ProjectWindow window, std::string_view control,
                                     FillAction action, int element = -1) const;
};

// Appends steps in call order; used by the procedures that build fills.
class FillBuilder {
 public:
  explicit FillBuilder(FormFill& fill) : fill_(fill) {}

  void Text(ProjectWindow window, std::string_view control, std::string text, int element = -1);
  void Caption(ProjectWindow window, std::string_view control, std::string text);
  void ListIndex(ProjectWindow window, std::string_view control, int index);
  void ListItems(ProjectWindow window, std::string_view control, std::vector<std::string> items);
  void ScrollValue(ProjectWindow window, std::string_view control, int value);
  // A date picker given a date field as the file holds it: text is the field's text, value 1
  // and date when it reads as a date the picker shows; value 0 when the picker can only show
  // the text itself, a change beginning from `otherwise`. The picker keeps the text for the
  // file until the user changes the date.
  void Date(ProjectWindow window, std::string_view control, std::string_view stored,
            const text::Date& otherwise);
  void Select(ProjectWindow window, std::string_view control, bool selected);
  void Visible(ProjectWindow window, std::string_view control, bool visible);
  void Top(ProjectWindow window, std::string_view control, int twips);
  void Left(ProjectWindow window, std::string_view control, int twips);
  void Height(ProjectWindow window, std::string_view control, int twips);
  void Width(ProjectWindow window, std::string_view control, int twips);
  void Progress(int value);
  void Grid(ProfileGridContent grid);
  void Call(ProjectWindow window, std::string_view procedure);
  void Flags(const FlagWrites& flags);

 private:
  FillStep& Add(ProjectWindow window, std::string_view control, FillAction action);
  FormFill& fill_;
};

}  // namespace qkiro
