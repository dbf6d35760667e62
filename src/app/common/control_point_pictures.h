#pragma once
// Our own drawings of the control points: legend pictures (kinds 0 to 7), the plot symbols of
// the profile graphs (1 to 8: kinds 1 to 7 and the air valve) and the pipeline legend, each
// for water (blue) and sewage (brown). The windows ask the picture catalogue for them.

#include <QPixmap>
#include <QSize>

namespace qkiro {

inline constexpr QSize LegendPictureSize{36, 20};
inline constexpr QSize PlotSymbolSize{16, 16};
inline constexpr QSize PipelinePictureSize{36, 12};

[[nodiscard]] QPixmap ControlPointLegendPicture(int kind, bool sewage);
[[nodiscard]] QPixmap ControlPointPlotSymbol(int index, bool sewage);
[[nodiscard]] QPixmap PipelineLegendPicture(bool sewage);

}  // namespace qkiro
