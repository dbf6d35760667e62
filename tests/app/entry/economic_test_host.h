#pragma once
// A stand-in for the program around the economic-data window and the import wizard: its own
// project state, the scripted platform, the hint panel as a text, and a count of what the
// windows asked of the other windows.

#include <QString>

#include "app/entry/entry_host.h"
#include "core/model/project_state.h"
#include "support/app/scripted_platform.h"

namespace qkiro::testing {

class TestEntryHost : public EntryHost {
 public:
  explicit TestEntryHost(ScriptedPlatform& scripted) : scripted_(scripted) {}

  ProjectState& State() override { return state; }
  Platform& Services() override { return scripted_.platform(); }
  void SetHint(const QString& text) override { hint = text; }
  void InvalidateResults() override {
    ++invalidations;
    qkiro::InvalidateResults(state);
  }
  void ShowGeneral() override { ++generalShown; }
  void ShowProfile() override { ++profileShown; }
  void ShowResultsOrAnalysis() override { ++resultsShown; }
  void ShowPumpView() override { ++pumpViewShown; }
  void ShowProfileGrid() override { ++gridShown; }

  ProjectState state;
  QString hint;
  int invalidations = 0;
  int generalShown = 0;
  int profileShown = 0;
  int resultsShown = 0;
  int pumpViewShown = 0;
  int gridShown = 0;

 private:
  ScriptedPlatform& scripted_;
};

}  // namespace qkiro::testing
