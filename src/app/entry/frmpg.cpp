#include "app/entry/frmpg.h"

#include <QFormLayout>
#include <QLabel>

namespace qkiro {

frmPG::frmPG(QMdiArea& area)
    : ProjectForm(area, QStringLiteral("frmPG"), QStringLiteral("  ECONOMIC ASSESSMENT DATA"), 6825,
                  5820) {
  setAutoFillBackground(true);
  QPalette lightBlue = palette();
  lightBlue.setColor(QPalette::Window, QColor(192, 192, 255));
  setPalette(lightBlue);
  auto* layout = new QFormLayout(this);
  lblCurrencyUnit1 = new QLabel(QStringLiteral("R"), this);
  lblCurrencyUnit1->setObjectName(QStringLiteral("lblCurrencyUnit1"));
  lblCurrencyUnit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblCurrencyUnit = new QLabel(QStringLiteral("R"), this);
  lblCurrencyUnit->setObjectName(QStringLiteral("lblCurrencyUnit"));
  lblCurrencyUnit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addRow(QStringLiteral("Average energy cost per hour"), lblCurrencyUnit1);
  layout->addRow(QStringLiteral("Average profit on water sales"), lblCurrencyUnit);
}

}  // namespace qkiro
