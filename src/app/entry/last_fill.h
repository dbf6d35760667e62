#pragma once
// What a data window holds while its controls are still to come: the last value every fill
// wrote into each control. The window answers its snapshot from here, so that new, open and save
// run on the project model unchanged.

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/model/form_fill.h"
#include "core/model/profile_grid.h"
#include "core/text/short_date.h"

namespace qkiro {

class LastFill {
 public:
  void Apply(const FillStep& step);

  // The last text or caption written; empty when none was.
  [[nodiscard]] std::string Text(std::string_view control, int element = -1) const;
  // The last list index, scroll value or option state written; fallback when none was.
  [[nodiscard]] int Index(std::string_view control, int fallback = 0) const;
  [[nodiscard]] int Scroll(std::string_view control, int fallback = 0) const;
  [[nodiscard]] bool Selected(std::string_view control, bool fallback) const;
  [[nodiscard]] text::Date Date(std::string_view control, const text::Date& fallback) const;
  // The data rows of the last grid shown, below its heading row.
  [[nodiscard]] std::vector<ProfileGridRow> GridRows() const;

 private:
  using Key = std::tuple<std::string, int, FillAction>;
  [[nodiscard]] const FillStep* Find(std::string_view control, int element,
                                     FillAction action) const;
  std::map<Key, FillStep, std::less<>> steps_;
};

}  // namespace qkiro
