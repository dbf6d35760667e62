/*
 * Remembers the last fill step written for each combination of control, element and action, and
 * answers typed reads from that one map. Apply overwrites, so no history is kept, and the readers
 * look up through Find and turn a missing step into an empty value or the caller's fallback.
 */
#include "app/entry/last_fill.h"

namespace qkiro {

void LastFill::Apply(const FillStep& step) {
  FillAction action = step.action;
  // A caption and a text are the same thing to the snapshot.
  if (action == FillAction::Caption) action = FillAction::Text;
  steps_[Key{step.control, step.element, action}] = step;
}

const FillStep* LastFill::Find(std::string_view control, int element, FillAction action) const {
  // The element must match exactly: a step stored for element 0 is not found by the readers that
  // ask for -1.
  const auto found = steps_.find(Key{std::string(control), element, action});
  return found == steps_.end() ? nullptr : &found->second;
}

std::string LastFill::Text(std::string_view control, int element) const {
  const FillStep* step = Find(control, element, FillAction::Text);
  return step != nullptr ? step->text : std::string();
}

int LastFill::Index(std::string_view control, int fallback) const {
  const FillStep* step = Find(control, -1, FillAction::ListIndex);
  return step != nullptr ? step->value : fallback;
}

int LastFill::Scroll(std::string_view control, int fallback) const {
  const FillStep* step = Find(control, -1, FillAction::ScrollValue);
  return step != nullptr ? step->value : fallback;
}

bool LastFill::Selected(std::string_view control, bool fallback) const {
  const FillStep* step = Find(control, -1, FillAction::Select);
  return step != nullptr ? step->value != 0 : fallback;
}

text::Date LastFill::Date(std::string_view control, const text::Date& fallback) const {
  const FillStep* step = Find(control, -1, FillAction::Date);
  return step != nullptr ? step->date : fallback;
}

std::vector<ProfileGridRow> LastFill::GridRows() const {
  const FillStep* step = Find("msgProfile", -1, FillAction::ShowProfileGrid);
  // Row 0 is the heading, and begin() + 1 is valid only when it exists. A heading with three rows
  // gives three; a heading alone gives none.
  if (step == nullptr || step->grid.rows.empty()) return {};
  return {step->grid.rows.begin() + 1, step->grid.rows.end()};
}

}  // namespace qkiro
