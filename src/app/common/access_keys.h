#pragma once
// Alt and a letter presses the button of the active project window that carries that access
// key, before the main window's menus take it: "&Profile Data" on a data window must not open
// "User &Preferences". A key that no button or more than one button of the window carries is
// left to the menus and to the window's own focus cycling.

#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace qkiro {

class ProjectWindowAccessKeys : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QAbstractButton> pending_;
};

}  // namespace qkiro
