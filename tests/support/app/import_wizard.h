#pragma once
// The profile import as a user runs it: the text copied from a spreadsheet, the wizard's Import
// command, then Next, Paste and Next through its steps to Finish.

#include <string>

#include "app/entry/frmimport.h"
#include "app/shell/mdiproject.h"
#include "support/app/main_window_controls.h"
#include "support/app/scripted_platform.h"

namespace qkiro::testing {

// Two points as a spreadsheet copies them: description, length, level, diameter.
inline constexpr const char* kImportedProfile = "Start\t0\t100\t200\r\nEnd\t1200\t90\t150\r\n";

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

// The same wizard opened straight on the main window's entry host: whether its Finish was
// accepted.
inline bool RunImportWizard(ScriptedPlatform& scripted, MDIProject& window,
                            const std::string& text) {
  scripted.set_program_folder(QKIRO_FIXTURES "/../../resources");
  frmImport wizard(window, window.entryHost());
  wizard.sscNext->click();
  scripted.platform().clipboard.SetText(text);
  wizard.sscPaste->click();
  wizard.sscNext->click();
  wizard.sscNext->click();
  wizard.sscNext->click();  // Finish
  return wizard.result() == QDialog::Accepted;
}

}  // namespace qkiro::testing
