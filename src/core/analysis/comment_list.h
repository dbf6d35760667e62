#pragma once
// The comment lines of an analysis, in the order the analyses add them. The results window
// shows them and the comment file holds one per line.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qkiro {

using CommentList = std::vector<std::string>;

// One field of a comment table line; the text it views lives until the line is joined.
struct CommentField {
  std::string_view text;
  std::size_t width = 0;
};

// The fields, each left-aligned and padded with blanks or cut to its width, joined by " | ".
[[nodiscard]] std::string JoinFields(std::initializer_list<CommentField> fields);

// A comment table line formed in one piece, as JoinFields forms it: each field goes straight
// into the line's storage, numbers included, without a text of its own.
class CommentLine {
 public:
  explicit CommentLine(std::size_t capacity = 128) { line_.reserve(capacity); }

  CommentLine& Field(std::string_view text, std::size_t width);
  // The value formatted by the pattern (text::Format), followed by `unit`.
  CommentLine& Number(double value, std::string_view pattern, std::size_t width,
                      std::string_view unit = {});
  // Text after the last field, such as a closing " |".
  CommentLine& Append(std::string_view text);

  // The line, moved out; the builder is done with it.
  [[nodiscard]] std::string Take() { return std::move(line_); }
  // The same without blanks at either end.
  [[nodiscard]] std::string Trimmed();

 private:
  void Separate();

  std::string line_;
  bool first_ = true;
};

// A section title: an empty line, the title and an empty line.
void AddSectionTitle(CommentList& comments, std::string_view title);

}  // namespace qkiro
