/*
 * Builds the controls of the windows from a parent, a name, a hint and a rectangle. Most builders
 * make the Qt widget and pass it through Control, then add what its kind needs, such as the paste
 * handling or a focus mark. The colour and label helpers change a finished widget and return it,
 * so that calls can be nested. ViewSectionFrame puts several builders together into one group. The
 * widgets belong to the Qt parent they are given, which deletes them.
 */
#include "app/common/form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/command_button.h"
#include "app/common/display_list_painter.h"
#include "app/common/focus_mark.h"
#include "app/common/list_box.h"
#include "app/common/paste_road.h"
#include "app/common/text_room.h"
#include "app/common/typed_keys.h"

namespace qkiro {

// A label gets no object name here, so a lookup by name finds it only after the caller has named
// it.
QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  return Placed(new QLabel(text, parent), left, top, width, height);
}

QLineEdit* TextBox(QWidget* parent, const char* name, const QString& hint, int left, int top,
                   int width, int height) {
  auto* box = Control(new QLineEdit(parent), name, hint, left, top, width, height);
  TakePastes(*box);
  ShowFromStart(*box);
  return box;
}

QPlainTextEdit* MultiLineBox(QWidget* parent, const char* name, const QString& hint, int left,
                             int top, int width, int height) {
  auto* box = Control(new QPlainTextEdit(parent), name, hint, left, top, width, height);
  // Tab goes on to the next control instead of typing a tab into the text.
  box->setTabChangesFocus(true);
  MarkFocus(*box);
  TakePastes(*box);
  return box;
}

ListBox* List(QWidget* parent, const char* name, const QString& hint, int left, int top,
              int width, int height) {
  return Control(new ListBox(parent), name, hint, left, top, width, height);
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint, int left, int top, int width, int height) {
  return Control(new QCheckBox(caption, parent), name, hint, left, top, width, height);
}

QRadioButton* OptionButton(QWidget* parent, const char* name, const QString& caption,
                           const QString& hint, int left, int top, int width, int height) {
  return Control(new QRadioButton(caption, parent), name, hint, left, top, width, height);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint, int left, int top, int width, int height) {
  return Placed(CommandButton(parent, QString::fromLatin1(name), caption, hint), left, top, width,
                height);
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 int width, int height) {
  return Control(new QGroupBox(caption, parent), name, QString(), left, top, width, height);
}

QFrame* Panel(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* panel = Control(new QFrame(parent), name, QString(), left, top, width, height);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  // The panel fills its own area; without this the parent's background would show through between
  // its edges.
  panel->setAutoFillBackground(true);
  return panel;
}

QFrame* SunkenFrame(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* frame = Control(new QFrame(parent), name, QString(), left, top, width, height);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  return frame;
}

GraphWidget* PictureBox(QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
  // A graph widget is given its rectangle in twips through its own PlaceInTwips, so it goes
  // through Named alone and not through Control.
  auto* box = Named(new GraphWidget(parent), name);
  box->PlaceInTwips(left, top, width, height);
  return box;
}

QFrame* Line(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* line = Control(new QFrame(parent), name, QString(), left, top, width, height);
  // The longer side gives the direction: 15 wide and 900 high is a vertical line. Equal sides give
  // a horizontal one.
  line->setFrameStyle((height > width ? QFrame::VLine : QFrame::HLine) | QFrame::Plain);
  return line;
}

// Unlike WordWrapped, this also moves the text to the top left; WordWrapped leaves the label's
// alignment as it was.
QLabel* Wrapped(QLabel* label) {
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLabel* Bordered(QLabel* label) {
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  return label;
}

QLabel* WordWrapped(QLabel* label) {
  label->setWordWrap(true);
  return label;
}

// The colour is set for every state, so a disabled widget keeps it too. The three roles cover the
// text of labels, of edit boxes and of buttons; CaptionColoured is the one that spares the
// disabled state.
QWidget* Coloured(QWidget* widget, draw::Colour colour) {
  const QColor qt = ColourOf(colour);
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, qt);
  }
  widget->setPalette(palette);
  return widget;
}

QWidget* Background(QWidget* widget, draw::Colour colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ColourOf(colour));
  widget->setPalette(palette);
  // A child widget does not normally paint its Window colour, so the palette alone would change
  // nothing to be seen.
  widget->setAutoFillBackground(true);
  return widget;
}

namespace {

void SetEnabledCaptionColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // The disabled group is left out, so a caption still turns to the palette's disabled colour when
  // its widget is disabled.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, colour);
  }
  widget->setPalette(palette);
}

}  // namespace

QWidget* CaptionColoured(QWidget* widget, draw::Colour colour) {
  SetEnabledCaptionColour(widget, ColourOf(colour));
  return widget;
}

// Takes the window's text colour as it is at the call and does not follow later changes. The
// widget must already stand in its window: without a parent, window() is the widget itself and its
// own colour is set again.
QWidget* WindowCaption(QWidget* widget) {
  SetEnabledCaptionColour(widget, widget->window()->palette().color(QPalette::WindowText));
  return widget;
}

// The places inside are counted from the frame's corner, so the group moves as a whole with left
// and top. The frame takes the given name, while the lists and buttons in it have the same fixed
// names in every such group.
ViewSection ViewSectionFrame(QWidget* parent, const char* name, int left, int top,
                             const char* beginTip, const char* endTip) {
  ViewSection s;
  s.frame = Frame(parent, name, "View section", left, top, 3310, 1395);
  // The rows stand clear of the title's line.
  Label(s.frame, "Begin", 120, 360, 600, 255);
  Label(s.frame, "End", 120, 840, 600, 255);
  // The lists end at 720 + 1290 = 2010, which leaves 60 twips before the buttons at 2070. The
  // second row stands 480 lower than the first, for lists and buttons alike.
  s.begin = Control(new QComboBox(s.frame), "comBegin", beginTip, 720, 300, 1290, 315);
  s.end = Control(new QComboBox(s.frame), "comEnd", endTip, 720, 780, 1290, 315);
  // Sized for the longest chainage the lists can hold.
  for (QComboBox* list : {s.begin, s.end}) SetLongestText(list, QStringLiteral("1000000.000"));
  s.view = Button(s.frame, "sscView", "&View", "View the selected section", 2070, 300, 1155, 375);
  // P stays with the navigation's Profile Data.
  s.printView = Button(s.frame, "sscPrintView", "Pr&int View", "Print the currently viewed section",
                       2070, 780, 1155, 375);
  return s;
}

}  // namespace qkiro
