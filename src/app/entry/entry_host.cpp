#include "app/entry/entry_host.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QMouseEvent>

#include "app/entry/frmprofile.h"
#include "core/model/message_titles.h"
#include "core/model/project_state.h"
#include "platform/platform.h"

namespace qkiro {

bool EntryHost::ValveEditsMayGo(QWidget* changing) {
  if (state().ResultsAvailable != 1 || !ResultsHoldValveEdits()) return true;
  // The question takes the release of the pointer's button: a scroll arrow held down would
  // step on behind it and ask again, so it is let go first.
  if (auto* bar = qobject_cast<QAbstractSlider*>(changing)) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
  }
  return platform().messages.Ask(ProgramTitle,
                                 "The analysis results and your valve edits will be discarded. "
                                 "Continue ?");
}

void EntryHost::ShowResultsOrAnalysis() {
  const bool results = state().ResultsAvailable == 1;
  // The analysis reads the data: the panel's open entry first, as its OK would take it.
  if (!results && !Profile().TakeControlPointEntry()) return;
  if (results) ShowResultsWindow();
  Hide(ProjectWindow::General);
  Hide(ProjectWindow::Profile);
  Hide(ProjectWindow::Economic);
  if (!results) ShowAnalysisWindow();
}

}  // namespace qkiro
