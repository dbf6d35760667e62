#pragma once
// The one set of builders the windows lay their controls out with: positions and sizes in twips
// (through PlaceInTwips), every control named as the window's code knows it, with its hint.
// Texts are UTF-8 (a string literal converts to QString); names are plain ASCII.

#include <QFont>
#include <QString>

#include "app/common/graph_widget.h"
#include "app/common/twips.h"
#include "core/draw/colours.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qkiro {

class ListBox;

template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  return Named(widget, QString::fromLatin1(name));
}

// The hint the control shows under the pointer; an empty hint leaves it without one.
template <typename Widget>
Widget* Hint(Widget* widget, const QString& hint) {
  if (!hint.isEmpty()) widget->setToolTip(hint);
  return widget;
}

// Any control placed within its parent in twips.
template <typename Widget>
Widget* Placed(Widget* widget, int left, int top, int width, int height) {
  PlaceInTwips(widget, left, top, width, height);
  return widget;
}

// Any control named, with its hint, placed in twips: the ground of the builders below, and the
// way to lay out a control that has no builder of its own (a date box, a scroll bar, a grid).
template <typename Widget>
Widget* Control(Widget* widget, const char* name, const QString& hint, int left, int top,
                int width, int height) {
  return Placed(Hint(Named(widget, name), hint), left, top, width, height);
}

// A caption: one line, no name, no hint.
QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width, int height);

// Text boxes take their pastes by the one road (TakePastes) and show their text from the start
// while the user is not in them (ShowFromStart).
QLineEdit* TextBox(QWidget* parent, const char* name, const QString& hint, int left, int top,
                   int width, int height);

// A box of several lines, its pastes on the one road too. Tab moves on to the next control as from
// any other box: a typed tab would stay in the text and push its printed lines about.
QPlainTextEdit* MultiLineBox(QWidget* parent, const char* name, const QString& hint, int left,
                             int top, int width, int height);

// A drop-down list whose Click runs on every choice (see list_box.h).
ListBox* List(QWidget* parent, const char* name, const QString& hint, int left, int top,
              int width, int height);

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint, int left, int top, int width, int height);

QRadioButton* OptionButton(QWidget* parent, const char* name, const QString& caption,
                           const QString& hint, int left, int top, int width, int height);

// A command button, never the dialog's default (see command_button.h).
QPushButton* Button(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint, int left, int top, int width, int height);

// A frame with its title.
QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 int width, int height);

// A raised panel that fills its background, for controls shown over others.
QFrame* Panel(QWidget* parent, const char* name, int left, int top, int width, int height);

// A sunken box line round a group of controls, with no title.
QFrame* SunkenFrame(QWidget* parent, const char* name, int left, int top, int width, int height);

// A white picture box the graphs will draw on.
GraphWidget* PictureBox(QWidget* parent, const char* name, int left, int top, int width,
                        int height);

// A plain line, upright when it is higher than wide.
QFrame* Line(QWidget* parent, const char* name, int left, int top, int width, int height);

// The styles a caption or control can take on top of its builder.
QLabel* Wrapped(QLabel* label);   // wraps its words, aligned top left
QLabel* Bordered(QLabel* label);  // a plain box line around it
QLabel* WordWrapped(QLabel* label);  // wraps its words, keeping its alignment
template <typename Widget>
Widget* Bold(Widget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
  return widget;
}
// Its text (captions, box texts and button captions) in one colour of the colour table.
QWidget* Coloured(QWidget* widget, draw::Colour colour);
template <typename Widget>
Widget* Coloured(Widget* widget, draw::Colour colour) {
  Coloured(static_cast<QWidget*>(widget), colour);
  return widget;
}
// Its background in one colour of the colour table.
QWidget* Background(QWidget* widget, draw::Colour colour);
template <typename Widget>
Widget* Background(Widget* widget, draw::Colour colour) {
  Background(static_cast<QWidget*>(widget), colour);
  return widget;
}
// Its caption (a frame's title, a label's or a check box's text) in one colour of the colour
// table while it is enabled; disabled, it greys as any control does. What it holds takes the
// colour too unless given its own; a check box's mark keeps its colour.
QWidget* CaptionColoured(QWidget* widget, draw::Colour colour);
template <typename Widget>
Widget* CaptionColoured(Widget* widget, draw::Colour colour) {
  CaptionColoured(static_cast<QWidget*>(widget), colour);
  return widget;
}
// Its caption in its window's own text colour, inside a frame whose caption is coloured.
QWidget* WindowCaption(QWidget* widget);

// The "View section" frame of a profile plot: the begin and end lists with their tips, View and
// Print View.
struct ViewSection {
  QGroupBox* frame = nullptr;
  QComboBox* begin = nullptr;
  QComboBox* end = nullptr;
  QPushButton* view = nullptr;
  QPushButton* printView = nullptr;
};
[[nodiscard]] ViewSection ViewSectionFrame(QWidget* parent, const char* name, int left, int top,
                                           const char* beginTip, const char* endTip);

}  // namespace qkiro
