/*
 * Chains the opening windows by callbacks: the splash gets a lambda that calls ShowAgreement, and
 * the agreement gets showMainWindow_. The lambda holds `this`, so the StartUp must outlive the
 * splash.
 */
#include "app/shell/start_up.h"

namespace qkiro {

StartUp::StartUp(Platform& platform, std::function<void()> showMainWindow,
                 std::function<void()> endProgram)
    : platform_(platform),
      showMainWindow_(std::move(showMainWindow)),
      endProgram_(std::move(endProgram)) {}

void StartUp::Begin() {
  intro_ = new frmIntro(
      platform_, [this] { ShowAgreement(); }, endProgram_);
  intro_->show();
  intro_->activateWindow();
  intro_->setFocus();
}

void StartUp::ShowAgreement() {
  agreement_ = new frmAgree(platform_, showMainWindow_, endProgram_);
  agreement_->show();
}

}  // namespace qkiro
