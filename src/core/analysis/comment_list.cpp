/*
 * Builds the report lines of the analyses: a line grows in one string, with each separator put
 * before a field, so a line ends without one.
 */
#include "core/analysis/comment_list.h"

#include <utility>

#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {

std::string JoinFields(std::initializer_list<CommentField> fields) {
  // Room for the separators, a closing " |" and some multi-byte characters.
  std::size_t length = 8;
  for (const CommentField& field : fields) length += field.width + 3;
  CommentLine line(length);
  for (const CommentField& field : fields) line.Field(field.text, field.width);
  return line.Take();
}

void CommentLine::Separate() {
  if (!first_) line_ += " | ";
  first_ = false;
}

CommentLine& CommentLine::Field(std::string_view text, std::size_t width) {
  Separate();
  text::AppendFixedWidth(line_, text, width);
  return *this;
}

CommentLine& CommentLine::Number(double value, std::string_view pattern, std::size_t width,
                                 std::string_view unit) {
  Separate();
  // Marks where this field starts, so that the number and its unit are padded or cut together and
  // the earlier fields stay untouched.
  const std::size_t from = line_.size();
  text::AppendFormat(line_, value, pattern);
  line_ += unit;
  text::FitWidth(line_, from, width);
  return *this;
}

CommentLine& CommentLine::Append(std::string_view text) {
  line_ += text;
  return *this;
}

std::string CommentLine::Trimmed() {
  // On a line of blanks find_last_not_of gives npos, npos + 1 wraps to 0, and the whole line is
  // erased.
  line_.erase(line_.find_last_not_of(' ') + 1);
  line_.erase(0, line_.find_first_not_of(' '));
  return std::move(line_);
}

void AddSectionTitle(CommentList& comments, std::string_view title) {
  comments.emplace_back();
  comments.emplace_back(title);
  comments.emplace_back();
}

}  // namespace qkiro
