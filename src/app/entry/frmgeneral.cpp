#include "app/entry/frmgeneral.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qkiro {

frmGeneral::frmGeneral(QMdiArea& area)
    : ProjectForm(area, QStringLiteral("frmGeneral"), QStringLiteral("  GENERAL DATA"), 8970,
                  7110) {
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QFormLayout;
  lblFileName = new QLabel(this);
  lblFileName->setObjectName(QStringLiteral("lblFileName"));
  lblFileName->setStyleSheet(QStringLiteral("color: #00007f;"));
  txtProject = new QLineEdit(this);
  txtProject->setObjectName(QStringLiteral("txtProject"));
  txtProject->setMaxLength(80);
  txtDesigner = new QLineEdit(this);
  txtDesigner->setObjectName(QStringLiteral("txtDesigner"));
  txtDesigner->setMaxLength(80);
  heading->addRow(QStringLiteral("File name :"), lblFileName);
  heading->addRow(QStringLiteral("Project name"), txtProject);
  heading->addRow(QStringLiteral("Designer"), txtDesigner);
  layout->addLayout(heading);
  layout->addStretch(1);
  for (QLineEdit* box : {txtProject, txtDesigner}) {
    connect(box, &QLineEdit::textChanged, this, &ProjectForm::InputEdited);
  }
}

void frmGeneral::ApplyControlStep(const FillStep& step) {
  last_.Apply(step);
  const QString text = QString::fromStdString(step.text);
  if (step.control == "lblFileName" && step.action == FillAction::Caption)
    lblFileName->setText(text);
  if (step.action == FillAction::Text) {
    if (step.control == "txtProject") txtProject->setText(text);
    if (step.control == "txtDesigner") txtDesigner->setText(text);
  }
}

GeneralFormData frmGeneral::Snapshot() const {
  GeneralFormData data;
  data.txtProject = txtProject->text().toStdString();
  data.txtDesigner = txtDesigner->text().toStdString();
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
