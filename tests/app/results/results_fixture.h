#pragma once
// A main window on the scripted platform with a project opened from a copy of a fixture in a
// folder of its own (the run saves the project and writes its comment file there), and
// helpers that drive the analysis window as a user would.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/results/frmanalyse.h"
#include "app/results/frmresults.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "core/analysis/analysis_session.h"
#include "core/editing/valve_selection.h"
#include "core/model/project_state.h"
#include "core/shell/session.h"
#include "support/app/gtest_qt.h"
#include "support/app/main_window_controls.h"
#include "support/app/scripted_platform.h"

namespace qkiro::testing {

// The question before results holding valve edits go.
inline constexpr char kDiscardQuestion[] =
    "The analysis results and your valve edits will be discarded. Continue ?";

// A file's bytes, to hold them against what a road leaves.
inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts the drawings set on a graph from its construction on, equal ones included.
class DrawingCounter {
 public:
  explicit DrawingCounter(GraphWidget& graph)
      : connection_(
            QObject::connect(&graph, &GraphWidget::displayListReplaced, [this] { ++count_; })) {}
  ~DrawingCounter() { QObject::disconnect(connection_); }
  DrawingCounter(const DrawingCounter&) = delete;
  DrawingCounter& operator=(const DrawingCounter&) = delete;

  [[nodiscard]] int count() const { return count_; }

 private:
  int count_ = 0;
  QMetaObject::Connection connection_;
};

class ResultsTest : public ::testing::Test {
 protected:
  ResultsTest() {
    scripted_.set_program_folder(folder_.path().toStdString());
    window_.analysis().runOptions.commentFolder = folder_.path().toStdString();
  }

  // The sample projects installed with the program.
  static std::filesystem::path Example(const std::string& name) {
    return std::filesystem::path(QKIRO_FIXTURES) / ".." / ".." / "examples" / name;
  }

  // Opens a copy of a fixture project (or of any project file given with its path).
  void Open(const std::string& fixture = "pumping-20.qla") {
    const std::filesystem::path copy = Path("project.qla");
    const std::filesystem::path source = std::filesystem::path(fixture).is_absolute()
                                             ? std::filesystem::path(fixture)
                                             : std::filesystem::path(QKIRO_FIXTURES) / fixture;
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    window_.procedures().OpenProjectFile(copy.string());
    ASSERT_EQ(state_.PipelineProjectOpen, 1) << fixture;
  }

  // Opens a copy of the deep-well fixture project.
  void OpenWell() {
    const std::filesystem::path well = Path("well.qdw");
    std::filesystem::copy_file(std::filesystem::path(QKIRO_FIXTURES) / "deep-well.qdw", well,
                               std::filesystem::copy_options::overwrite_existing);
    window_.procedures().OpenProjectFile(well.string());
  }

  [[nodiscard]] std::filesystem::path Path(const std::string& name) const {
    return std::filesystem::path(folder_.path().toStdString()) / name;
  }

  // The analysis window's script: what the user does while it is open.
  using Script = std::function<void(frmAnalyse&)>;

  // The Analyse command with the window driven by the script.
  void Analyse(const Script& script) {
    scripted_.QueueDialog("frmAnalyse",
                          [script](QDialog& dialog) { script(static_cast<frmAnalyse&>(dialog)); });
    MenuEntry(window_, "mnuAnalyse").trigger();
  }

  // Ticks the summary until Continue is ready, then presses it.
  static void TickAndContinue(frmAnalyse& analysis) {
    for (int tick = 0; tick < 6; ++tick) analysis.tmrAnalyses_Timer();
    analysis.sscContinue->click();
  }

  // A whole run of the chosen analyses, up to the results window.
  void AnalyseAndContinue(bool burst = true, bool drain = true, bool economic = false) {
    Analyse([=](frmAnalyse& analysis) {
      analysis.chkNBurst->setChecked(burst);
      analysis.chkNDrain->setChecked(drain);
      analysis.chkEconomic->setChecked(economic);
      analysis.sscAnalyse->click();
      ASSERT_EQ(analysis.stage(), frmAnalyse::Stage::Summary);
      TickAndContinue(analysis);
    });
  }

  [[nodiscard]] frmResults* Results() const {
    return qobject_cast<frmResults*>(window_.FormIfLoaded(ProjectWindow::Results));
  }

  // Removes the first editable valve on the results plot, as a user would: its point, or 0 when
  // there is none.
  std::int16_t RemoveAValve() {
    frmResults& results = *Results();
    const AnalysisTable& table = *window_.analysis().table;
    for (std::int16_t p = 2; p < table.AnalysisPointCount; ++p) {
      if (!IsEditableValve(table.AnalysisValveCode[p][1])) continue;
      const double x = (*window_.analysis().GraphPointX)[p];
      const double y = (*window_.analysis().GraphPointY)[p];
      results.picGraph_MouseMove(x, y);
      results.picGraph_MouseUp(x, y, Qt::LeftButton);
      scripted_.QueueAnswer(MessageAnswer::Yes);
      results.sscDelete->click();
      return p;
    }
    ADD_FAILURE() << "no editable valve";
    return 0;
  }

  [[nodiscard]] bool Shown(ProjectWindow window) const {
    const ProjectForm* form = window_.FormIfLoaded(window);
    return form != nullptr && form->IsShown();
  }

  QTemporaryDir folder_;
  ScriptedPlatform scripted_;
  Session session_;
  ProjectState& state_ = session_.state;
  MDIProject window_{scripted_, session_};
};

}  // namespace qkiro::testing
