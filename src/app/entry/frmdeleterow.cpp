/*
 * Asks whether the current row of the profile grid should go, showing that row's nine texts beside
 * their headings. The constructor reads the grid once, so the labels keep the row as it stood when
 * the dialog was built. Yes hands the deletion to the profile window and then accepts, No only
 * rejects, and Help opens a topic while the question stays open.
 */
#include "app/entry/frmdeleterow.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/common/command_button.h"
#include "app/common/fill_apply.h"
#include "app/common/form_controls.h"
#include "app/common/twips.h"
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
  setFixedSize(TwipsToPixels(6300), TwipsToPixels(3750));

  Label2 = Named(
      Label(this, QStringLiteral("Are you sure you want to delete the row containing this data?"),
            180, 150, 5940, 300),
      "Label2");

  // Each pair is an object name and a caption. The order is that of the grid columns: entry c - 1
  // heads column c.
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
  // The grid pointer is used unchecked, so the profile window must have created its grid before
  // this dialog is built.
  const CellGrid& grid = *profile.msgProfile;
  const int row = grid.Row();
  // Column 0 is not shown. Tops run from 570 for c = 1 to 2490 for c = 9, whose cell ends at 2730,
  // just above the buttons at 2850.
  for (int c = 1; c <= 9; ++c) {
    const int top = 570 + 240 * (c - 1);
    Named(Label(this, QString::fromUtf8(kHeadings[c - 1][1]), 180, top, 3000, 240),
          kHeadings[c - 1][0]);
    lblDelete[static_cast<std::size_t>(c - 1)] =
        Named(Label(this, QString::fromStdString(text::Trim(grid.TextMatrix(row, c).toStdString())),
                    3300, top, 2820, 240),
              ControlName("lblDelete", c - 1));
  }

  // Plain push buttons: in this question Enter presses the one that has the focus.
  sscYes = Control(new QPushButton(QStringLiteral("&Yes"), this), "sscYes",
                   QStringLiteral("Yes delete the row"), 1650, 2850, 1200, 420);
  sscNo = Control(new QPushButton(QStringLiteral("&No"), this), "sscNo",
                  QStringLiteral("Do not delete"), 3150, 2850, 1200, 420);
  sscHelp = Control(new QToolButton(this), "sscHelp", QStringLiteral("Help"), 5550, 2850, 420, 420);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PressOnEnter(*sscHelp);

  connect(sscYes, &QPushButton::clicked, this, &frmDeleteRow::sscYes_Click);
  connect(sscNo, &QPushButton::clicked, this, &frmDeleteRow::sscNo_Click);
  connect(sscHelp, &QToolButton::clicked, this, &frmDeleteRow::sscHelp_Click);
}

void frmDeleteRow::sscYes_Click() {
  // The deletion runs before the dialog closes, so a caller that gets Accepted must not delete the
  // row again.
  profile_.DeleteProfileRow();
  accept();
}

void frmDeleteRow::sscNo_Click() { reject(); }

void frmDeleteRow::sscHelp_Click() { platform_.help.ShowTopic(help_topic::kProfile); }

}  // namespace qkiro
