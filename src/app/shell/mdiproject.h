#pragma once

#include <QMainWindow>

class QMdiArea;

namespace qkiro {

// The main window: hosts every project window in its MDI area.
class MDIProject : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIProject(QWidget* parent = nullptr);

  QMdiArea* mdiArea() const { return mdiArea_; }

 private:
  QMdiArea* mdiArea_ = nullptr;
};

}  // namespace qkiro
