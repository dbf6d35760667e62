#pragma once
// The disclaimer window: a statement printed on the window that the results are the user's
// responsibility.

#include <QStringList>

#include "app/shell/information_window.h"

namespace qkiro {

class frmDisclaimer : public InformationWindow {
  Q_OBJECT
 public:
  // Disables the main window (never itself), shows the logos and prints the text.
  explicit frmDisclaimer(MDIProject& main);
  ~frmDisclaimer() override;

  void Form_Load();

  // What the window printed from its top left corner, one entry per line.
  [[nodiscard]] const QStringList& PrintedLines() const { return printed_; }

  QLabel* GdViewerKTR = nullptr;
  QLabel* GdViewerQuellair = nullptr;

 protected:
  void Form_Unload() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList printed_;
};

}  // namespace qkiro
