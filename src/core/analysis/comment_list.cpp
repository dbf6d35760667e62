#include "core/analysis/comment_list.h"

#include "core/text/fixed_text.h"

namespace qkiro {

std::string JoinFields(std::initializer_list<CommentField> fields) {
  std::string line;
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
