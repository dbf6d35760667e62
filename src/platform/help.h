#pragma once
// Help pages, one per topic number.

namespace qkiro {

// Topic numbers of the windows.
namespace help_topic {
inline constexpr int kContents = 1000;
inline constexpr int kConverterAndPrint = 3000;
inline constexpr int kSystemType = 3020;
inline constexpr int kImport = 3030;
inline constexpr int kGeneralData = 3050;
inline constexpr int kProfile = 3060;
inline constexpr int kEconomicData = 3070;
inline constexpr int kPreferences = 4000;
inline constexpr int kAnalysis = 5000;
inline constexpr int kResults = 6000;
inline constexpr int kMethod = 7000;
inline constexpr int kDeepWell = 9000;
inline constexpr int kFaq = 10000;
}  // namespace help_topic

class Help {
 public:
  virtual ~Help() = default;
  // Shows the help page of the topic; a topic without a page says so in the help window.
  virtual void ShowTopic(int topic) = 0;
};

}  // namespace qkiro
