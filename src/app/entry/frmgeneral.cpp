#include "app/entry/frmgeneral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qkiro {

frmGeneral::frmGeneral(QMdiArea& area)
    : ProjectForm(area, QStringLiteral("frmGeneral"), QStringLiteral("  GENERAL DATA"), 8970,
                  7110) {
  auto* layout = new QVBoxLayout(this);
  auto* fileRow = new QHBoxLayout;
  auto* fileCaption = new QLabel(QStringLiteral("File name :"), this);
  lblFileName = new QLabel(this);
  lblFileName->setObjectName(QStringLiteral("lblFileName"));
  lblFileName->setStyleSheet(QStringLiteral("color: #00007f;"));
  fileRow->addWidget(fileCaption);
  fileRow->addWidget(lblFileName, 1);
  layout->addLayout(fileRow);
  layout->addStretch(1);
}

}  // namespace qkiro
