#pragma once
// The start of the program: the splash window, then the agreement window, then the main window.

#include <QPointer>
#include <functional>

#include "app/shell/frmagree.h"
#include "app/shell/frmintro.h"

namespace qkiro {

struct Platform;

class StartUp {
 public:
  // showMainWindow creates and shows the main window once the agreement is accepted;
  // endProgram ends the program (Esc on the splash, or the agreement declined).
  StartUp(Platform& platform, std::function<void()> showMainWindow,
          std::function<void()> endProgram);

  // Shows the splash window.
  void Begin();

  // The windows while they are open.
  [[nodiscard]] frmIntro* intro() const { return intro_; }
  [[nodiscard]] frmAgree* agreement() const { return agreement_; }

 private:
  void ShowAgreement();

  Platform& platform_;
  std::function<void()> showMainWindow_;
  std::function<void()> endProgram_;
  QPointer<frmIntro> intro_;
  QPointer<frmAgree> agreement_;
};

}  // namespace qkiro
