#pragma once
// The profile import as a user runs it: the text copied from a spreadsheet, the wizard's Import
// command, then Next, Paste and Next through its steps to Finish.

#include <string>

#include "app/entry/frmimport.h"
#include "app/shell/mdiproject.h"
#include "support/app/main_window_controls.h"
#include "support/app/scripted_platform.h"

namespace qkiro::testing {

inline void ImportProfile(ScriptedPlatform& scripted, MDIProject& window, const std::string& text) {
  scripted.platform().clipboard.SetText(text);
  scripted.QueueDialog("frmImport", [](QDialog& dialog) {
    auto& wizard = static_cast<frmImport&>(dialog);
    wizard.sscNext->click();
    wizard.sscPaste->click();
    wizard.sscNext->click();
    wizard.sscNext->click();
    wizard.sscNext->click();  // Finish
  });
  MenuEntry(window, "mnuImport").trigger();
}

}  // namespace qkiro::testing
