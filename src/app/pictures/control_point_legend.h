#pragma once
// The legend of the control-point symbols, as the profile window, the profile view, the results
// plot and the print window show it: for each kind 1 to 7 a picture holder "imgCP(k)" and the
// kind's caption in the window's spelling. Each window places the entries as its layout wants.

#include <QString>
#include <array>

#include "core/model/control_kind_captions.h"
#include "core/model/project_state.h"

class QLabel;
class QWidget;

namespace qkiro {

// The caption of a stored kind in a spelling (empty for a value that is no kind).
[[nodiscard]] QString ControlKindText(int kind, KindSpelling spelling);

// One entry of a legend: a centred picture holder and its caption (none for an empty caption).
struct LegendEntry {
  QLabel* picture = nullptr;
  QLabel* caption = nullptr;
};
[[nodiscard]] LegendEntry AddLegendEntry(QWidget& frame, const QString& name,
                                         const QString& caption);

// The clear room between a legend picture's holder and its caption, in twips: the samples fill
// their holders, so a caption any closer touches its sample.
inline constexpr int LegendCaptionGap = 75;

// How an entry is laid out in twips: its picture's height, and how far right of the picture's
// left edge its caption starts.
struct LegendSpacing {
  int pictureHeight = 285;
  int captionLeft = 405 + LegendCaptionGap;
};

// Places an entry by twips: the picture 405 wide at (left, top), its caption 255 high, to the
// right of it and 15 lower.
void PlaceLegendEntry(const LegendEntry& entry, int left, int top, int captionWidth,
                      LegendSpacing spacing = {});

// What a legend holds beyond the kinds 1 to 7 and their captions.
struct LegendExtras {
  bool nothing = false;  // an entry for Nothing (0) as well, as the profile window shows
  bool tips = false;     // each picture names its kind in its tip, in the Listed spelling
};

// The entries of the kinds 1 to 7, by kind; entry 0 (Nothing) stays empty unless asked for.
using ControlPointLegend = std::array<LegendEntry, ControlKindCount>;
[[nodiscard]] ControlPointLegend AddControlPointLegend(QWidget& frame, KindSpelling spelling,
                                                       LegendExtras extras = {});

// The legend's picture holders, by kind.
[[nodiscard]] std::array<QLabel*, ControlKindCount> LegendPictures(
    const ControlPointLegend& legend);

// How a holder shows its kind's picture: at its own size, or made smaller to the holder's size
// keeping its proportions.
enum class LegendFit { OwnSize, HolderSize };

// Shows in each holder (null holders are passed over) its kind's picture for the fluid.
void ShowControlPointPictures(const std::array<QLabel*, ControlKindCount>& holders, bool sewage,
                              LegendFit fit);

}  // namespace qkiro
