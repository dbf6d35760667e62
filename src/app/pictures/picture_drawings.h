#pragma once
// Our drawings of the picture catalogue's single pictures, each at the size the catalogue gives
// it. The windows ask the catalogue, not these.

#include <QPixmap>
#include <QSize>

namespace qkiro {

// A tile of water with air bubbles, 120 x 240.
[[nodiscard]] QPixmap DrawBubbles();
// The product logo, 150 x 60, and the group logo, 90 x 60.
[[nodiscard]] QPixmap DrawProductLogo();
[[nodiscard]] QPixmap DrawGroupLogo();
// A combination air valve or an air release (small orifice) valve on its riser, in the water
// (blue) or the sewage (dark green) colour, 15 x 22.
// A wizard's hat under three stars, 32 x 32.
[[nodiscard]] QPixmap DrawWizardHat();
// A clipboard with a sheet on it, 24 x 24.
[[nodiscard]] QPixmap DrawPasteGlyph();
// A loudspeaker, 32 x 32.
[[nodiscard]] QPixmap DrawLoudspeaker();
// A green tick or a red cross, 16 x 16.
[[nodiscard]] QPixmap DrawMark(bool tick);

// A deep well by installation kind (0 a vertical turbine pump driven from the well head, 1 a
// submersible pump at the foot of its column), with the discharge pipe and the air collector
// at the well head; DeepWellInstallationSize.
inline constexpr QSize DeepWellInstallationSize{193, 249};
[[nodiscard]] QPixmap DrawDeepWellInstallation(int kind);
// The air collector on the discharge pipe with its air valve and the dimensions A (overall
// height), B (diameter) and C (air space down to the valve branch), above the well head of the
// installation kind; DeepWellResultsSize.
inline constexpr QSize DeepWellResultsSize{257, 321};
[[nodiscard]] QPixmap DrawDeepWellResults(int kind);

// An air valve on its pipe, seen close up: the pipe cut open with the fluid and a pocket of
// air under the valve, the valve body on its riser and the air leaving it; the fluid's colour
// (blue water, dark green sewage); ValveDetailSize.
inline constexpr QSize ValveDetailSize{168, 100};
[[nodiscard]] QPixmap DrawValveDetail(bool sewage);

}  // namespace qkiro
