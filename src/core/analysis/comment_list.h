#pragma once
// The comment lines of an analysis, in the order the analyses add them. The results window
// shows them and the comment file holds one per line.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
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

// A section title: an empty line, the title and an empty line.
void AddSectionTitle(CommentList& comments, std::string_view title);

}  // namespace qkiro
