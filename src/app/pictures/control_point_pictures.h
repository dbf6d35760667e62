#pragma once
// Our own drawings of the control points: legend pictures (kinds 0 to 7) and the pipeline
// legend, each for water (blue) and sewage (brown). The windows ask the picture catalogue for
// them; the graphs draw their own symbols (graph_pictures).

#include <QPixmap>
#include <QSize>

namespace qkiro {

inline constexpr QSize LegendPictureSize{36, 20};
inline constexpr QSize PipelinePictureSize{36, 12};

[[nodiscard]] QPixmap ControlPointLegendPicture(int kind, bool sewage);
[[nodiscard]] QPixmap PipelineLegendPicture(bool sewage);

}  // namespace qkiro
