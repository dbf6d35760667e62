#pragma once
// Alt and a letter acts in the active project window before the main window's menus take it:
// "&Profile Data" on a data window must not open "User &Preferences". The one button of the
// window that carries the key is pressed; where several carry it, the focus moves on to the
// next of them, as in a dialog. While a panel of the window holds the keys, only the panel's
// own buttons answer, and a key of a button outside it does nothing. A key that no button of
// the window carries is left to the menus.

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
  // The key taken from the menus, for its press: the button it acts on, none when it does
  // nothing.
  bool taken_ = false;
  QPointer<QAbstractButton> pending_;
  bool press_ = false;
};

}  // namespace qkiro
