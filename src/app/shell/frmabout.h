#pragma once
// The about window: program title and version.

#include "app/shell/information_window.h"

namespace qkiro {

class frmAbout : public InformationWindow {
  Q_OBJECT
 public:
  // Minimises a general-data window in its normal state, writes the version and disables the
  // main window (never itself).
  explicit frmAbout(MDIProject& main);
  ~frmAbout() override;

  void Form_Load();

  QLabel* imgBubbles = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  // The general-data window back in its normal state, the main window enabled.
  void Form_Unload() override;
};

// The general-data window, if it is loaded, in its normal state; it is not shown by this.
void SetGeneralDataNormal(MDIProject& main);

}  // namespace qkiro
