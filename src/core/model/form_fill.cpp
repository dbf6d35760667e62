/*
 * Records window writes as an ordered list of steps, searches that list and copies flag values
 * into the project state. Each FillBuilder method appends one step through Add, which sets window,
 * control and action, and then fills the members that action uses; the others keep their defaults.
 * Nothing here touches a window: the steps are data for whoever applies them. Find, FindLast and
 * Step look a write up again by window, control, action and element.
 */
#include "core/model/form_fill.h"

#include <utility>

namespace qkiro {
namespace {

bool Matches(const FillStep& step, ProjectWindow window, std::string_view control,
             FillAction action, int element) {
  // All four keys have to agree, so a search with the default element -1 does not find a step
  // written for element 0 of a control array.
  return step.action == action && step.window == window && step.control == control &&
         step.element == element;
}

}  // namespace

void ApplyFlags(const FlagWrites& flags, ProjectState& state) {
  // The test asks whether a value is present, not whether it is nonzero, so a flag given as 0 is
  // written and clears the state's flag.
  if (flags.ExistingPipeline) state.ExistingPipeline = *flags.ExistingPipeline;
  if (flags.ResultsAvailable) state.ResultsAvailable = *flags.ResultsAvailable;
  if (flags.PipelineProjectOpen) state.PipelineProjectOpen = *flags.PipelineProjectOpen;
  if (flags.PipelineProjectSaved) state.PipelineProjectSaved = *flags.PipelineProjectSaved;
  if (flags.ProfileViewReady) state.ProfileViewReady = *flags.ProfileViewReady;
  if (flags.DeepWellProjectOpen) state.DeepWellProjectOpen = *flags.DeepWellProjectOpen;
  if (flags.DeepWellProjectSaved) state.DeepWellProjectSaved = *flags.DeepWellProjectSaved;
  if (flags.SystemType) state.SystemType = *flags.SystemType;
  if (flags.AnalysisState) state.AnalysisState = *flags.AnalysisState;
}

std::size_t FormFill::Find(ProjectWindow window, std::string_view control, FillAction action,
                           int element) const {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (Matches(steps[i], window, control, action, element)) return i;
  }
  return npos;
}

std::size_t FormFill::FindLast(ProjectWindow window, std::string_view control, FillAction action,
                               int element) const {
  // The comparison uses i before the decrement, so the body sees size - 1 down to 0, and an empty
  // list ends at once although size_t cannot go below zero.
  for (std::size_t i = steps.size(); i-- > 0;) {
    if (Matches(steps[i], window, control, action, element)) return i;
  }
  return npos;
}

const FillStep* FormFill::Step(ProjectWindow window, std::string_view control, FillAction action,
                               int element) const {
  const std::size_t at = Find(window, control, action, element);
  // The pointer leads into the steps vector, so it must not be kept across a later append, which
  // may move the elements.
  return at == npos ? nullptr : &steps[at];
}

// The returned reference is good only until the next Add, as emplace_back may reallocate; callers
// therefore finish their step before adding another.
FillStep& FillBuilder::Add(ProjectWindow window, std::string_view control, FillAction action) {
  FillStep& step = fill_.steps.emplace_back();
  step.window = window;
  step.control = control;
  step.action = action;
  return step;
}

void FillBuilder::Text(ProjectWindow window, std::string_view control, std::string text,
                       int element) {
  FillStep& step = Add(window, control, FillAction::Text);
  step.text = std::move(text);
  step.element = element;
}

void FillBuilder::Caption(ProjectWindow window, std::string_view control, std::string text) {
  Add(window, control, FillAction::Caption).text = std::move(text);
}

void FillBuilder::ListIndex(ProjectWindow window, std::string_view control, int index) {
  Add(window, control, FillAction::ListIndex).value = index;
}

void FillBuilder::ListItems(ProjectWindow window, std::string_view control,
                            std::vector<std::string> items) {
  Add(window, control, FillAction::ListItems).items = std::move(items);
}

void FillBuilder::ScrollValue(ProjectWindow window, std::string_view control, int value) {
  Add(window, control, FillAction::ScrollValue).value = value;
}

void FillBuilder::Date(ProjectWindow window, std::string_view control, std::string_view stored,
                       const text::Date& otherwise) {
  // The stored text goes into the step whether it parses or not. A readable date gives value 1 and
  // that date; an unreadable one gives value 0 and `otherwise`, so value has to be checked before
  // date is taken as the file's.
  const std::optional<text::Date> date = text::ParseShortDate(stored);
  FillStep& step = Add(window, control, FillAction::Date);
  step.text = std::string(stored);
  step.date = date.value_or(otherwise);
  step.value = date ? 1 : 0;
}

void FillBuilder::Select(ProjectWindow window, std::string_view control, bool selected) {
  Add(window, control, FillAction::Select).value = selected ? 1 : 0;
}

void FillBuilder::Visible(ProjectWindow window, std::string_view control, bool visible) {
  Add(window, control, FillAction::Visible).value = visible ? 1 : 0;
}

void FillBuilder::Top(ProjectWindow window, std::string_view control, int twips) {
  Add(window, control, FillAction::Top).value = twips;
}

void FillBuilder::Left(ProjectWindow window, std::string_view control, int twips) {
  Add(window, control, FillAction::Left).value = twips;
}

void FillBuilder::Height(ProjectWindow window, std::string_view control, int twips) {
  Add(window, control, FillAction::Height).value = twips;
}

void FillBuilder::Width(ProjectWindow window, std::string_view control, int twips) {
  Add(window, control, FillAction::Width).value = twips;
}

void FillBuilder::Progress(int value) {
  Add(ProjectWindow::Main, "proProgressBar", FillAction::ProgressValue).value = value;
}

void FillBuilder::Grid(ProfileGridContent grid) {
  Add(ProjectWindow::Profile, "msgProfile", FillAction::ShowProfileGrid).grid = std::move(grid);
}

void FillBuilder::Call(ProjectWindow window, std::string_view procedure) {
  // The procedure's name travels in the step's control member, so Find can look up a call like any
  // other write.
  Add(window, procedure, FillAction::Call);
}

void FillBuilder::Flags(const FlagWrites& flags) {
  Add(ProjectWindow::Main, "", FillAction::Flags).flags = flags;
}

}  // namespace qkiro
