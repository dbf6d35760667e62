#include "app/common/form_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/common/command_button.h"
#include "app/common/text_room.h"
#include "app/common/twips.h"

namespace qkiro {

QLabel* Label(QWidget* parent, const char* text, int left, int top, int width, int height) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  PlaceInTwips(label, left, top, width, height);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip,
                    int left, int top, int width, int height) {
  auto* button = CommandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                               tip != nullptr ? QString::fromUtf8(tip) : QString());
  PlaceInTwips(button, left, top, width, height);
  return button;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height) {
  auto* frame = Named(new QGroupBox(QString::fromUtf8(caption), parent), name);
  PlaceInTwips(frame, left, top, width, height);
  return frame;
}

GraphWidget* PictureBox(QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
  auto* box = Named(new GraphWidget(parent), name);
  box->PlaceInTwips(left, top, width, height);
  return box;
}

ViewSection ViewSectionFrame(QWidget* parent, const char* name, int left, int top,
                             const char* beginTip, const char* endTip) {
  ViewSection s;
  s.frame = Frame(parent, name, "View section", left, top, 3310, 1395);
  Label(s.frame, "Begin", 120, 300, 600, 255);
  Label(s.frame, "End", 120, 780, 600, 255);
  s.begin = Named(new QComboBox(s.frame), "comBegin");
  s.begin->setToolTip(QString::fromUtf8(beginTip));
  PlaceInTwips(s.begin, 720, 240, 1290, 315);
  s.end = Named(new QComboBox(s.frame), "comEnd");
  s.end->setToolTip(QString::fromUtf8(endTip));
  PlaceInTwips(s.end, 720, 720, 1290, 315);
  // Sized for the longest chainage the lists can hold.
  for (QComboBox* list : {s.begin, s.end}) SetLongestText(list, QStringLiteral("1000000.000"));
  s.view = Button(s.frame, "sscView", "&View", "View the selected section", 2070, 240, 1155, 375);
  s.printView = Button(s.frame, "sscPrintView", "&Print View", "Print the currently viewed section",
                       2070, 720, 1155, 375);
  return s;
}

}  // namespace qkiro
