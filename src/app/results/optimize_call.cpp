#include "app/results/optimize_call.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "app/entry/list_box.h"
#include "app/shell/mdiproject.h"
#include "core/analysis/analysis_session.h"

namespace qkiro {

OptimizationTexts QuotedWindowTexts(MDIProject& main) {
  const frmGeneral& general = main.General();
  const frmProfile& profile = main.Profile();
  OptimizationTexts texts;
  texts.distanceUnit = profile.comCoordinatesUnitX->currentText().toStdString();
  texts.allowablePressure = general.txtDPressure->text().toStdString();
  texts.allowablePressureUnit = general.comDPressure->currentText().toStdString();
  texts.fillingVelocity = general.txtFillrate->text().toStdString();
  texts.fillingVelocityUnit = general.comFillrate->currentText().toStdString();
  return texts;
}

OptimizationResult RunOptimisation(MDIProject& main) {
  AnalysisSession& session = main.analysis();
  return OptimizeAirValvePositions(main.state(), *session.si, *session.table, *session.optimized,
                                   QuotedWindowTexts(main), session.runOptions.commentFolder);
}

}  // namespace qkiro
