#pragma once
// The titles of the program's message boxes, one constant each, so a title is spelled once
// however many notices and questions carry it. Plain C strings, so a Notice, a platform Message
// or a question takes one as its title without a conversion.

namespace qkiro {

inline constexpr const char* ProgramTitle = "QUELLAIR KIRO PROGRAM";
inline constexpr const char* ProjectTitle = "QUELLAIR KIRO PROJECT";
inline constexpr const char* KiroTitle = "QUELLAIR KIRO";

// The error titles: the program's, the bare product's and the profile graph's own.
inline constexpr const char* ProgramErrorTitle = "QUELLAIR KIRO PROGRAM : ERROR";
inline constexpr const char* ProgramErrorExclaimedTitle = "QUELLAIR KIRO PROGRAM : ERROR !";
inline constexpr const char* KiroErrorTitle = "QUELLAIR KIRO : ERROR";
inline constexpr const char* QuellairErrorTitle = "QUELLAIR ERROR !";

// The question before a profile row is deleted.
inline constexpr const char* DeleteRowTitle = "QUELLAIR KIRO PROGRAM : Delete row!";

// Message box title of every refused input.
inline constexpr const char* InputErrorTitle = "Error !";
// The pump and system curves that never meet.
inline constexpr const char* NoIntersectionTitle = "Error";
// A print started with nothing ticked.
inline constexpr const char* PrintErrorTitle = "Print Error !";

// The comments the analyses show on the way: the gradeline's, the economic input's and the duty
// point's.
inline constexpr const char* GradelineNoticeTitle = "Quellair KIRO: comment";
inline constexpr const char* EconomicNoticeTitle = "Quellair: Data input error";
inline constexpr const char* CommentTitle = "Quellair: Comment";

// The unit converter's refusals.
inline constexpr const char* ConverterTitle = "Unit converter";

}  // namespace qkiro
