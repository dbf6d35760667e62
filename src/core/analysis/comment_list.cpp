#include "core/analysis/comment_list.h"

#include "core/text/fixed_text.h"

namespace qkiro {

std::string JoinFields(std::initializer_list<CommentField> fields) {
  std::string line;
  std::size_t length = 0;
  for (const CommentField& field : fields) length += field.width + 3;
  line.reserve(length);
  bool first = true;
  for (const CommentField& field : fields) {
    if (!first) line += " | ";
    first = false;
    line += text::FixedWidth(field.text, field.width);
  }
  return line;
}

void AddSectionTitle(CommentList& comments, std::string_view title) {
  comments.emplace_back();
  comments.emplace_back(title);
  comments.emplace_back();
}

}  // namespace qkiro
