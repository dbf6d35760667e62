/*
 * Asks for one of three system kinds in a small fixed-size dialog and starts a new project of that
 * kind. The constructor lays out the controls in twips and wires the buttons. OK first has the
 * main window give up the open project's results, then stores the choice in the shared
 * ProjectState, closes the dialog and hands over to the project procedures. Every other way out
 * ends in QDialog::reject and builds nothing.
 */
#include "app/shell/frmtype.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/form_controls.h"
#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "core/model/project_state.h"
#include "platform/platform.h"

namespace qkiro {

frmType::frmType(MDIProject& main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmType"));
  setWindowTitle(QStringLiteral("  SYSTEM TYPE"));

  sscHelp = Button(this, "sscHelp", QString(), QStringLiteral("Help"), 3360, 165, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));

  Frame1 = Hint(Frame(this, "Frame1", QString(), 165, 165, 3105, 1785),
                QStringLiteral("Select the pipeline system"));
  Label1 = Coloured(
      Named(Label(Frame1, QStringLiteral("Select the system"), 180, 225, 2745, 210), "Label1"),
      draw::Blue);
  // Dark blue while enabled.
  optPumping = CaptionColoured(
      OptionButton(Frame1, "optPumping", QStringLiteral("  Pumping system"),
                   QStringLiteral("Select if it is a pumping system"), 180, 525, 2745, 300),
      draw::DarkBlue);
  optGravitation = CaptionColoured(
      OptionButton(Frame1, "optGravitation", QStringLiteral("  Gravitation system"),
                   QStringLiteral("Select if it is a gravity system"), 180, 915, 2745, 300),
      draw::DarkBlue);
  optDeepWell = CaptionColoured(
      OptionButton(Frame1, "optDeepWell", QStringLiteral("  Deep well system"),
                   QStringLiteral("Select if it is a deep well system"), 180, 1305, 2745, 300),
      draw::DarkBlue);
  // Radio buttons with one parent exclude each other, so from here on one option is checked and OK
  // never meets an empty choice.
  optPumping->setChecked(true);

  sscCancel = Button(this, "sscCancel", QStringLiteral("&Cancel"), QStringLiteral("Cancel"), 165,
                     2040, 1740, 330);
  // OK ends at 1995 + 1740 = 3735 twips, which leaves the same 165 at the right of the 3900 wide
  // window as Cancel has at its left.
  sscOK = Button(this, "sscOK", QStringLiteral("&OK"), QStringLiteral("OK"), 1995, 2040, 1740, 330);
  sscOK->setDefault(true);
  setFixedSize(TwipsToPixels(3900), TwipsToPixels(2535));

  connect(sscOK, &QPushButton::clicked, this, &frmType::sscOK_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmType::sscCancel_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmType::sscHelp_Click);
}

// The change handed to ChangeProject only reports success, because the real replacement follows
// below; SystemType must not be written before ChangeProject has returned true.
void frmType::sscOK_Click() {
  // The new project replaces the open one here: its results go now, valve edits on them on
  // the user's word; a No is a Cancel.
  if (!main_.ChangeProject([] { return true; })) {
    sscCancel_Click();
    return;
  }
  ProjectState& state = main_.state();
  // Whatever is neither deep well nor gravitation counts as pumping.
  const SystemKind kind = optDeepWell->isChecked()      ? SystemKind::DeepWell
                          : optGravitation->isChecked() ? SystemKind::Gravitation
                                                        : SystemKind::Pumping;
  // Stored before a procedure is called and read back below: pumping and gravitation both take the
  // pipeline branch.
  state.SystemType = Stored(kind);
  // accept hides the dialog and returns here, so the project is built with main_ still valid.
  QDialog::accept();
  main_.ShowProgressLabel(QStringLiteral("New project"));
  if (Is(state.SystemType, SystemKind::DeepWell)) {
    main_.procedures().NewDeepWellProject();
  } else {
    main_.procedures().NewPipelineProject();
  }
}

// The base class is named because a plain reject() would reach the override below, which calls
// this method again without end.
void frmType::sscCancel_Click() { QDialog::reject(); }

void frmType::reject() { sscCancel_Click(); }

void frmType::sscHelp_Click() { main_.platform().help.ShowTopic(help_topic::kSystemType); }

}  // namespace qkiro
