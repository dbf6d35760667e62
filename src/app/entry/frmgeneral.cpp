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

void frmGeneral::ApplyControlStep(const FillStep& step) {
  last_.Apply(step);
  if (step.control == "lblFileName" && step.action == FillAction::Caption) {
    lblFileName->setText(QString::fromStdString(step.text));
  }
}

GeneralFormData frmGeneral::Snapshot() const {
  GeneralFormData data;
  data.txtProject = last_.Text("txtProject");
  data.txtDesigner = last_.Text("txtDesigner");
  data.txtDescription = last_.Text("txtDescription");
  data.txtKValue = last_.Text("txtKValue");
  data.txtFlowrate = last_.Text("txtFlowrate");
  data.txtFillrate = last_.Text("txtFillrate");
  data.txtDPressure = last_.Text("txtDPressure");
  data.txtReleaseDistance = last_.Text("txtReleaseDistance");
  data.txtTemperature = last_.Text("txtTemperature");
  data.txtElevation = last_.Text("txtElevation");
  data.dtpDate = last_.Date("dtpDate", text::Today());
  data.comFluidType = last_.Index("comFluidType");
  data.comPipeMaterial = last_.Index("comPipeMaterial");
  data.comKValueUnit = last_.Index("comKValueUnit");
  data.comFlowrate = last_.Index("comFlowrate");
  data.comFillrate = last_.Index("comFillrate");
  data.comDPressure = last_.Index("comDPressure");
  data.comReleaseDistanceUnit = last_.Index("comReleaseDistanceUnit");
  data.comTemperatureUnit = last_.Index("comTemperatureUnit");
  data.comElevationUnits = last_.Index("comElevationUnits");
  data.comValveClass = last_.Index("comValveClass");
  data.comStandarized = last_.Index("comStandarized");
  data.vscRupture = last_.Scroll("vscRupture");
  data.lblFileName = lblFileName->text().toStdString();
  return data;
}

}  // namespace qkiro
