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

void frmPG::ApplyControlStep(const FillStep& step) {
  last_.Apply(step);
  if (step.action != FillAction::Caption) return;
  if (step.control == "lblCurrencyUnit")
    lblCurrencyUnit->setText(QString::fromStdString(step.text));
  if (step.control == "lblCurrencyUnit1") {
    lblCurrencyUnit1->setText(QString::fromStdString(step.text));
  }
}

EconomicFormData frmPG::Snapshot() const {
  EconomicFormData data;
  data.txtDiscountRate = last_.Text("txtDiscountRate");
  data.txtEscalation = last_.Text("txtEscalation");
  data.txtPumphours = last_.Text("txtPumphours");
  data.txtEnergyCost = last_.Text("txtEnergyCost");
  data.txtWaterCost = last_.Text("txtWaterCost");
  for (int i = 0; i < PumpPointCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    data.txtH[at] = last_.Text("txtH", i);
    data.txtQ[at] = last_.Text("txtQ", i);
    data.txtEfficiency[at] = last_.Text("txtEfficiency", i);
  }
  data.comFlowUnits = last_.Index("comFlowUnits");
  data.comHeadUnits = last_.Index("comHeadUnits");
  data.comWaterVolumeUnit = last_.Index("comWaterVolumeUnit");
  data.vscPeriod = last_.Scroll("vscPeriod", 1);
  data.optNo = last_.Selected("optNo", false);
  data.optYes = !data.optNo;
  return data;
}

}  // namespace qkiro
