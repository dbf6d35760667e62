// The typical rupture and roughness that the general-data window offers for the pipe material
// just picked: first the rupture panel, then the roughness panel.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "app/common/form_controls.h"
#include "app/common/list_box.h"
#include "app/common/typed_keys.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmgeneral.h"
#include "core/entry/typical_values.h"

namespace qkiro {
namespace {

constexpr draw::Colour kUnmarked = draw::DarkBlue;
constexpr draw::Colour kMarked = draw::Red;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

// Runs in two passes: all eleven rows go back to no frame and dark blue, then one row is marked.
// The first pass means no caller has to remember which row was marked before. names and values are
// parallel arrays indexed by the material, so material 3 boxes names[3] and turns both names[3]
// and values[3] red.
void frmGeneral::MarkRow(const std::array<QLabel*, 11>& names,
                         const std::array<QLabel*, 11>& values, int material) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    names[k]->setFrameShape(QFrame::NoFrame);
    Coloured(names[k], kUnmarked);
    Coloured(values[k], kUnmarked);
  }
  // An empty combo box selection gives -1, which ends here with no row marked.
  if (material < 0 || material >= PipeMaterialCount) return;
  const auto k = static_cast<std::size_t>(material);
  names[k]->setFrameShape(QFrame::Box);
  names[k]->setLineWidth(1);
  Coloured(names[k], kMarked);
  Coloured(values[k], kMarked);
}

void frmGeneral::comPipeMaterial_Click() {
  if (!InputChanged(*comPipeMaterial)) return;
  sspRupture->show();
  sspRupture->raise();
  MarkRow(lblTypicalRupture, lblTRPercentage, comPipeMaterial->currentIndex());
}

void frmGeneral::sscYes_Click() {
  if (const std::optional<int> rupture = TypicalRupture(comPipeMaterial->currentIndex())) {
    vscRupture->setValue(*rupture);
  }
  // Yes is No with the rupture value set first: both hide this panel and go on to the roughness
  // panel. Without a typical rupture for the material, the scroll bar keeps its value.
  sscNo_Click();
}

void frmGeneral::sscNo_Click() {
  sspRupture->hide();
  // The roughness texts follow the unit of this moment.
  const int unit = comKValueUnit->currentIndex();
  for (int k = 0; k < PipeMaterialCount; ++k) {
    const TypicalPipeValues& values = TypicalPipeValueTable()[static_cast<std::size_t>(k)];
    lblk[static_cast<std::size_t>(k)]->setText(Text(TypicalRoughnessShown(values, unit)));
  }
  sspKValue->show();
  sspKValue->raise();
  MarkRow(lblTypicalKValue, lblk, comPipeMaterial->currentIndex());
}

// The unit is read again at the click, so the text written matches the unit chosen now.
void frmGeneral::sscYesK_Click() {
  if (const TypicalPipeValues* values = TypicalValuesOf(comPipeMaterial->currentIndex())) {
    SetProgramText(*txtKValue,
                   Text(TypicalRoughnessWritten(*values, comKValueUnit->currentIndex())));
  }
  sspKValue->hide();
}

void frmGeneral::sscNoK_Click() { sspKValue->hide(); }

}  // namespace qkiro
