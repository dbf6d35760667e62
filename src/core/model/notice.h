#pragma once
// A message the core asks the program to show; core procedures return these in order
// instead of showing message boxes themselves.

#include <string>
#include <vector>

namespace qkiro {

enum class NoticeIcon { None, Warning, Question, Information };

struct Notice {
  std::string title;
  std::string text;
  NoticeIcon icon = NoticeIcon::None;
  friend bool operator==(const Notice&, const Notice&) = default;
};

using Notices = std::vector<Notice>;

}  // namespace qkiro
