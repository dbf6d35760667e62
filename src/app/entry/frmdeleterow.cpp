#include "app/entry/frmdeleterow.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/common/fill_apply.h"
#include "app/entry/frmprofile.h"
#include "app/entry/window_font.h"
#include "app/pictures/picture_catalogue.h"
#include "core/text/fixed_text.h"
#include "platform/platform.h"

namespace qkiro {

frmDeleteRow::frmDeleteRow(frmProfile& profile, Platform& platform, QWidget* parent)
    : QDialog(parent), profile_(profile), platform_(platform) {
  setObjectName(QStringLiteral("frmDeleteRow"));
  setWindowTitle(QStringLiteral("  DELETE ROW"));
  setModal(true);
  setFont(DataWindowFont());
  setFixedSize(420, 250);

  Label2 = new QLabel(
      QStringLiteral("Are you sure you want to delete the row containing this data?"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(12, 10, 396, 20);

  static const char* const kHeadings[][2] = {
      {"Label1", "  Point description"},
      {"lblDistanceHeader", "  Accumulated length"},
      {"Label4", "  Elevation"},
      {"Label5", "  Pipe diameter"},
      {"Label6", "  Control point"},
      {"Label7", "  Control point description"},
      {"Label3", "  Existing air valve description"},
      {"Label8", "  Air valve outlet size"},
      {"Label9", "  Air valve intake size"},
  };
  const CellGrid& grid = *profile.msgProfile;
  const int row = grid.Row();
  for (int c = 1; c <= 9; ++c) {
    const int y = 38 + 16 * (c - 1);
    auto* heading = new QLabel(QString::fromUtf8(kHeadings[c - 1][1]), this);
    heading->setObjectName(QString::fromUtf8(kHeadings[c - 1][0]));
    heading->setGeometry(12, y, 200, 16);
    auto* value =
        new QLabel(QString::fromStdString(text::Trim(grid.TextMatrix(row, c).toStdString())), this);
    value->setObjectName(ControlName("lblDelete", c - 1));
    value->setGeometry(220, y, 188, 16);
    lblDelete[static_cast<std::size_t>(c - 1)] = value;
  }

  sscYes = new QPushButton(QStringLiteral("&Yes"), this);
  sscYes->setObjectName(QStringLiteral("sscYes"));
  sscYes->setToolTip(QStringLiteral("Yes delete the row"));
  sscYes->setGeometry(110, 190, 80, 28);
  sscNo = new QPushButton(QStringLiteral("&No"), this);
  sscNo->setObjectName(QStringLiteral("sscNo"));
  sscNo->setToolTip(QStringLiteral("Do not delete"));
  sscNo->setGeometry(210, 190, 80, 28);
  sscHelp = new QToolButton(this);
  sscHelp->setObjectName(QStringLiteral("sscHelp"));
  sscHelp->setToolTip(QStringLiteral("Help"));
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  sscHelp->setGeometry(370, 190, 28, 28);

  connect(sscYes, &QPushButton::clicked, this, &frmDeleteRow::sscYes_Click);
  connect(sscNo, &QPushButton::clicked, this, &frmDeleteRow::sscNo_Click);
  connect(sscHelp, &QToolButton::clicked, this, &frmDeleteRow::sscHelp_Click);
}

void frmDeleteRow::sscYes_Click() {
  profile_.DeleteProfileRow();
  accept();
}

void frmDeleteRow::sscNo_Click() { reject(); }

void frmDeleteRow::sscHelp_Click() { platform_.help.ShowTopic(help_topic::kProfile); }

}  // namespace qkiro
