#pragma once
// Date fields a project file may hold, and what the date box shows for each: a text that is no
// date shows as it is (a blank field as a blank), a date in another form as the box writes it.

#include <array>

namespace qkiro::testing {

struct StoredDate {
  const char* stored;
  const char* shown;
};

inline constexpr std::array<StoredDate, 5> StoredDates{{{"03/06/2024", "03/06/2024"},
                                                        {"2024/02/30", "2024/02/30"},
                                                        {"", " "},
                                                        {"2024/3/9", "2024/03/09"},
                                                        {"2024/03/09", "2024/03/09"}}};

}  // namespace qkiro::testing
