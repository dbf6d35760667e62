/*
 * Lets the user change units, currency and sound in a dialog over the project state. Form_Load
 * turns the three stored flags into checked buttons, and sscOK_Click turns the buttons back into
 * flags. Until OK goes through, the choices live in the buttons alone, so Cancel has nothing to
 * undo. OK and Cancel both close the dialog first and then call RestoreProjectForm on the main
 * window.
 */
#include "app/shell/frmpref.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

#include "app/common/form_controls.h"
#include "app/common/hints.h"
#include "app/common/twips.h"
#include "app/entry/frmpg.h"
#include "app/pictures/picture_catalogue.h"
#include "app/shell/mdiproject.h"
#include "core/model/project_state.h"
#include "platform/platform.h"

namespace qkiro {

frmPref::frmPref(MDIProject& main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmPref"));
  setWindowTitle(QStringLiteral("  USER PREFERENCES"));

  Label1 = Bold(
      Named(Label(this, QStringLiteral("Set your preferences on this screen"), 165, 165, 5280, 375),
            "Label1"));

  // Each pair of options gets a group box of its own because Qt makes radio buttons exclude each
  // other among those with the same parent. In one common parent, choosing a currency would clear
  // the choice of units.
  frmUnits = Frame(this, "frmUnits", QStringLiteral("Units"), 165, 630, 1875, 1305);
  optMetric = OptionButton(frmUnits, "optMetric", QStringLiteral(" Metric Units"),
                           QStringLiteral("Select to use metric units"), 180, 435, 1515, 300);
  optUS = OptionButton(frmUnits, "optUS", QStringLiteral(" US Units"),
                       QStringLiteral("Select to use US units"), 180, 825, 1515, 300);
  Frame2 = Frame(this, "Frame2", QStringLiteral("Currency"), 2130, 630, 2040, 1305);
  optRand = OptionButton(Frame2, "optRand", QStringLiteral(" SA Rand (R)"),
                         QStringLiteral("Select to use SA Rand"), 180, 435, 1680, 300);
  optDollars = OptionButton(Frame2, "optDollars", QStringLiteral(" US Dollars ($)"),
                            QStringLiteral("Select to use US Dollars"), 180, 825, 1680, 300);
  Frame1 = Frame(this, "Frame1", QStringLiteral("Sound"), 4260, 630, 1650, 1305);
  optOn = OptionButton(Frame1, "optOn", QStringLiteral(" On"),
                       QStringLiteral("Select to enable sound"), 180, 435, 720, 300);
  optOff = OptionButton(Frame1, "optOff", QStringLiteral(" Off"),
                        QStringLiteral("Select to disable sound"), 180, 825, 720, 300);
  imgSound = Control(new QLabel(Frame1), "imgSound", QStringLiteral("Sound"), 990, 435, 480, 690);
  imgSound->setPixmap(Picture(WindowPicture::Loudspeaker));
  imgSound->setCursor(Qt::PointingHandCursor);
  OnClick(*imgSound, [this] { imgSound_Click(); });

  sscHelp = Button(this, "sscHelp", QString(), QStringLiteral("Help"), 5535, 165, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  sscOK = Button(this, "sscOK", QStringLiteral("&OK"), QStringLiteral("OK"), 3420, 2025, 1200, 330);
  sscOK->setDefault(true);
  sscCancel = Button(this, "sscCancel", QStringLiteral("&Cancel"),
                     QStringLiteral("Cancel the user preference screen"), 4710, 2025, 1200, 330);
  setFixedSize(TwipsToPixels(6075), TwipsToPixels(2520));

  connect(sscOK, &QPushButton::clicked, this, &frmPref::sscOK_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmPref::sscCancel_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmPref::sscHelp_Click);
  HintOnBackground(*this, main_, QStringLiteral("Set the Preferences for the project"));
  Form_Load();
}

// In each flag zero stands for the first option of the pair and any other value for the second:
// USUnits 0 checks optMetric, 1 checks optUS. Checking one button clears its partner, so only one
// call a pair is needed.
void frmPref::Form_Load() {
  const ProjectState& state = main_.state();
  (state.USUnits != 0 ? optUS : optMetric)->setChecked(true);
  (state.CurrencyDollar != 0 ? optDollars : optRand)->setChecked(true);
  (state.SoundOff != 0 ? optOff : optOn)->setChecked(true);
}

// Checks the option that is not chosen at the moment, so each click on the picture switches the
// sound choice over; as with the buttons, it counts only after OK.
void frmPref::imgSound_Click() { (optOn->isChecked() ? optOff : optOn)->setChecked(true); }

void frmPref::sscOK_Click() {
  ProjectState& state = main_.state();
  // Reads the buttons by the same rule as Form_Load, into locals first: the old flags are needed
  // for the comparison and must survive if the user refuses.
  const std::int16_t us = optMetric->isChecked() ? 0 : 1;
  const std::int16_t dollar = optRand->isChecked() ? 0 : 1;
  const std::int16_t soundOff = optOn->isChecked() ? 0 : 1;
  // The pipeline project's file holds the three.
  const bool changed =
      us != state.USUnits || dollar != state.CurrencyDollar || soundOff != state.SoundOff;
  // A change drops the results: valve edits made on them go only when the user agrees; No
  // leaves the window open with the choices as made and the preferences as they were.
  if (changed && !main_.DiscardResults()) return;
  // Reached only if nothing changed or DiscardResults returned true, so the three flags are stored
  // together or not at all.
  state.USUnits = us;
  state.CurrencyDollar = dollar;
  state.SoundOff = soundOff;
  // Done after the new currency flag is stored, and only while a pipeline project is open.
  if (state.PipelineProjectOpen == 1) main_.PG().ShowCurrency();
  QDialog::accept();
  // Reported only for a real difference. Going from metric to US compares 1 with 0 and counts as
  // an edit; pressing OK on untouched choices does not.
  if (changed) main_.DataEdited(ProjectKind::Pipeline);
  main_.RestoreProjectForm();
}

void frmPref::sscCancel_Click() {
  // The base class is named on purpose: a plain reject() would reach the override below, which
  // calls this method again without end.
  QDialog::reject();
  main_.RestoreProjectForm();
}

// QDialog calls reject() for Esc and when a visible dialog is closed by its frame, so both end as
// the Cancel button does, with the project form restored.
void frmPref::reject() { sscCancel_Click(); }

void frmPref::sscHelp_Click() { main_.platform().help.ShowTopic(help_topic::kPreferences); }

}  // namespace qkiro
