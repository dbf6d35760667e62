#include "core/analysis/comment_list.h"

#include "core/text/fixed_text.h"

namespace qkiro {

std::string JoinFields(std::initializer_list<CommentField> fields) {
  std::string line;
  std::size_t length = 0;
  // Room for the separators, a closing " |" and some multi-byte characters.
  for (const CommentField& field : fields) length += field.width + 3;
  line.reserve(length + 8);
  bool first = true;
  for (const CommentField& field : fields) {
    if (!first) line += " | ";
    first = false;
    text::AppendFixedWidth(line, field.text, field.width);
  }
  return line;
}

void AddSectionTitle(CommentList& comments, std::string_view title) {
  comments.emplace_back();
  comments.emplace_back(title);
  comments.emplace_back();
}

}  // namespace qkiro
