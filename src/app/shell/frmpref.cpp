#include "app/shell/frmpref.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/command_button.h"
#include "app/common/hints.h"
#include "app/entry/frmpg.h"
#include "app/pictures/picture_catalogue.h"
#include "app/shell/mdiproject.h"
#include "core/model/project_state.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, const char* tip) {
  auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
  option->setObjectName(QString::fromLatin1(name));
  option->setToolTip(QString::fromUtf8(tip));
  return option;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, QRadioButton** first,
                 QRadioButton** second) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(frame);
  (*first)->setParent(frame);
  (*second)->setParent(frame);
  layout->addWidget(*first);
  layout->addWidget(*second);
  return frame;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip) {
  return CommandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                       QString::fromUtf8(tip));
}

}  // namespace

frmPref::frmPref(MDIProject& main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmPref"));
  setWindowTitle(QStringLiteral("  USER PREFERENCES"));

  Label1 = new QLabel(QStringLiteral("Set your preferences on this screen"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont heading = Label1->font();
  heading.setBold(true);
  Label1->setFont(heading);

  optMetric = Option(this, "optMetric", " Metric Units", "Select to use metric units");
  optUS = Option(this, "optUS", " US Units", "Select to use US units");
  frmUnits = Frame(this, "frmUnits", "Units", &optMetric, &optUS);
  optRand = Option(this, "optRand", " SA Rand (R)", "Select to use SA Rand");
  optDollars = Option(this, "optDollars", " US Dollars ($)", "Select to use US Dollars");
  Frame2 = Frame(this, "Frame2", "Currency", &optRand, &optDollars);
  optOn = Option(this, "optOn", " On", "Select to enable sound");
  optOff = Option(this, "optOff", " Off", "Select to disable sound");
  Frame1 = Frame(this, "Frame1", "Sound", &optOn, &optOff);

  imgSound = new QLabel(Frame1);
  imgSound->setObjectName(QStringLiteral("imgSound"));
  imgSound->setToolTip(QStringLiteral("Sound"));
  imgSound->setPixmap(Picture(WindowPicture::Loudspeaker));
  imgSound->setCursor(Qt::PointingHandCursor);
  OnClick(*imgSound, [this] { imgSound_Click(); });
  auto* soundLayout = static_cast<QVBoxLayout*>(Frame1->layout());
  auto* soundRow = new QHBoxLayout;
  soundLayout->removeWidget(optOn);
  soundLayout->removeWidget(optOff);
  auto* soundOptions = new QVBoxLayout;
  soundOptions->addWidget(optOn);
  soundOptions->addWidget(optOff);
  soundRow->addLayout(soundOptions);
  soundRow->addWidget(imgSound);
  soundLayout->addLayout(soundRow);

  sscHelp = Button(this, "sscHelp", "", "Help");
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  sscHelp->setFixedSize(25, 25);
  sscOK = Button(this, "sscOK", "&OK", "OK");
  sscOK->setDefault(true);
  sscCancel = Button(this, "sscCancel", "&Cancel", "Cancel the user preference screen");

  auto* top = new QHBoxLayout;
  top->addWidget(Label1, 1);
  top->addWidget(sscHelp);
  auto* frames = new QHBoxLayout;
  frames->addWidget(frmUnits);
  frames->addWidget(Frame2);
  frames->addWidget(Frame1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(sscOK);
  buttons->addWidget(sscCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  setFixedSize(sizeHint());

  connect(sscOK, &QPushButton::clicked, this, &frmPref::sscOK_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmPref::sscCancel_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmPref::sscHelp_Click);
  HintOnBackground(*this, main_, QStringLiteral("Set the Preferences for the project"));
  Form_Load();
}

void frmPref::Form_Load() {
  const ProjectState& state = main_.state();
  (state.USUnits != 0 ? optUS : optMetric)->setChecked(true);
  (state.CurrencyDollar != 0 ? optDollars : optRand)->setChecked(true);
  (state.SoundOff != 0 ? optOff : optOn)->setChecked(true);
}

void frmPref::imgSound_Click() { (optOn->isChecked() ? optOff : optOn)->setChecked(true); }

void frmPref::sscOK_Click() {
  ProjectState& state = main_.state();
  state.USUnits = optMetric->isChecked() ? 0 : 1;
  state.CurrencyDollar = optRand->isChecked() ? 0 : 1;
  state.SoundOff = optOn->isChecked() ? 0 : 1;
  if (state.PipelineProjectOpen == 1) main_.PG().ShowCurrency();
  QDialog::accept();
  main_.InvalidateResults();
  main_.RestoreProjectForm();
}

void frmPref::sscCancel_Click() {
  QDialog::reject();
  main_.RestoreProjectForm();
}

void frmPref::reject() { sscCancel_Click(); }

void frmPref::sscHelp_Click() { main_.platform().help.ShowTopic(help_topic::kPreferences); }

}  // namespace qkiro
