#include "app/shell/frmtype.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/command_button.h"
#include "app/pictures/picture_catalogue.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "core/model/project_state.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, const char* tip) {
  auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
  option->setObjectName(QString::fromLatin1(name));
  option->setToolTip(QString::fromUtf8(tip));
  // Dark blue while enabled; a disabled option keeps the platform's grey.
  QPalette palette = option->palette();
  palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 128));
  palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 128));
  option->setPalette(palette);
  return option;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip) {
  return CommandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                       QString::fromUtf8(tip));
}

}  // namespace

frmType::frmType(MDIProject& main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmType"));
  setWindowTitle(QStringLiteral("  SYSTEM TYPE"));

  sscHelp = Button(this, "sscHelp", "", "Help");
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  sscHelp->setFixedSize(25, 25);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setToolTip(QStringLiteral("Select the pipeline system"));
  Label1 = new QLabel(QStringLiteral("Select the system"), Frame1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setStyleSheet(QStringLiteral("color: #0000ff;"));
  optPumping = Option(Frame1, "optPumping", "  Pumping system", "Select if it is a pumping system");
  optGravitation =
      Option(Frame1, "optGravitation", "  Gravitation system", "Select if it is a gravity system");
  optDeepWell =
      Option(Frame1, "optDeepWell", "  Deep well system", "Select if it is a deep well system");
  optPumping->setChecked(true);
  auto* options = new QVBoxLayout(Frame1);
  options->addWidget(Label1);
  options->addWidget(optPumping);
  options->addWidget(optGravitation);
  options->addWidget(optDeepWell);

  sscCancel = Button(this, "sscCancel", "&Cancel", "Cancel");
  sscOK = Button(this, "sscOK", "&OK", "OK");
  sscOK->setDefault(true);

  auto* top = new QHBoxLayout;
  top->addWidget(Frame1, 1);
  top->addWidget(sscHelp, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(sscCancel);
  buttons->addWidget(sscOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  setFixedSize(sizeHint().expandedTo(QSize(260, 0)));

  connect(sscOK, &QPushButton::clicked, this, &frmType::sscOK_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmType::sscCancel_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmType::sscHelp_Click);
}

void frmType::sscOK_Click() {
  ProjectState& state = main_.state();
  const SystemKind kind = optDeepWell->isChecked()      ? SystemKind::DeepWell
                          : optGravitation->isChecked() ? SystemKind::Gravitation
                                                        : SystemKind::Pumping;
  state.SystemType = Stored(kind);
  QDialog::accept();
  main_.ShowProgressLabel(QStringLiteral("New project"));
  if (Is(state.SystemType, SystemKind::DeepWell)) {
    main_.procedures().NewDeepWellProject();
  } else {
    main_.procedures().NewPipelineProject();
  }
}

void frmType::sscCancel_Click() { QDialog::reject(); }

void frmType::reject() { sscCancel_Click(); }

void frmType::sscHelp_Click() { main_.platform().help.ShowTopic(help_topic::kSystemType); }

}  // namespace qkiro
