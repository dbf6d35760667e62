#pragma once
// A main window on the scripted platform with its own project state, and helpers that drive the
// system-type window and read the project windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "app/shell/frmtype.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "core/model/pipeline_project.h"
#include "core/model/project_state.h"
#include "core/shell/session.h"
#include "support/app/gtest_qt.h"
#include "support/app/key_presses.h"
#include "support/app/main_window_controls.h"
#include "support/app/scripted_platform.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro::testing {

class ShellTest : public ::testing::Test {
 protected:
  // The system-type window's answer to the next New: the option to pick, then OK.
  void ChooseSystem(SystemKind kind) {
    scripted_.QueueDialog("frmType", [kind](QDialog& dialog) {
      auto& type = static_cast<frmType&>(dialog);
      QRadioButton* option = kind == SystemKind::Gravitation ? type.optGravitation
                             : kind == SystemKind::DeepWell  ? type.optDeepWell
                                                             : type.optPumping;
      option->setChecked(true);
      type.sscOK->click();
    });
  }

  // A new project through the New command.
  void NewProject(SystemKind kind = SystemKind::Pumping) {
    ChooseSystem(kind);
    window_.mnuNew_Click();
  }

  // A valid pumping project saved through the core, then opened in the main window.
  void OpenValidProject(const std::filesystem::path& path) {
    const std::string file = path.string();
    ProjectState state = StateFor(SystemKind::Pumping, file);
    RecordImages images;
    ASSERT_EQ(SaveProject(ValidPipelineForms(SystemKind::Pumping), state, images.project).status,
              SaveStatus::Written);
    window_.procedures().OpenProjectFile(file);
  }

  // The profile window shown and its grid's editor opened (F2) on the cell of the project.
  QLineEdit* OpenGridEditor(int row, int column) {
    window_.mnuProfile_Click();
    frmProfile& profile = window_.Profile();
    profile.msgProfile->SetCell(row, column);
    Activate(*profile.msgProfile);
    profile.msgProfile->setFocus();
    QTest::keyClick(profile.msgProfile, Qt::Key_F2);
    return profile.txtCell;
  }

  // The window exists and is not hidden.
  [[nodiscard]] bool Shown(ProjectWindow window) const {
    const ProjectForm* form = window_.FormIfLoaded(window);
    return form != nullptr && form->IsShown();
  }

  ScriptedPlatform scripted_;
  Session session_;
  ProjectState& state_ = session_.state;
  RecordImages& images_ = session_.images;
  MDIProject window_{scripted_, session_};
};

}  // namespace qkiro::testing
