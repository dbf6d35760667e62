#pragma once
// The switches of the screen-test program under a virtual X screen: they pass the start-up, open
// or create a project, show one window (the results window through a real analysis), grab a
// picture and write a marker file once the windows are painted on the screen. The program a user
// runs takes none of them.

#include <QString>
#include <QStringList>

class QApplication;

namespace qkiro {

class MDIProject;

struct ScreenTestOptions {
  bool skipStartUp = false;
  QString newProject;  // "pumping" or "gravitation"
  QString openFile;
  QString show;  // object name of a window, or a main-window command
  QString readyFile;
  int tab = -1;  // frmResults: the tab to select, and the tab within it
  int subTab = -1;
  bool economic = false;    // frmResults: the economic assessment is ticked too
  QString grabFile;         // frmResults: a picture of the window, written before the marker
  bool optimize = false;    // frmResults: Optimize pressed once the window shows
  QString grabWidget;       // frmResults: the control of that name is grabbed, not the window
  bool clickValve = false;  // frmResults: a click on the first movable valve past the start, then
                            // the slider half-way downstream
  QString focus;  // the shown control of that name takes the keyboard; the marker's second line
                  // is its centre on the screen, "x y"; on the results window the marker waits
                  // until the control shows
  bool deleteValve = false;  // frmResults: after the click, the panel's Delete, whose question the
                             // user answers on the screen
  QString stateFile;         // what is left of the results, the control with the keyboard, the
                             // count of keys taken (pressed) and whether every shown
                             // window is painted, written again every moment
  QStringList locate;  // the shown controls of those names (the switch given once a name), left
                       // as they are: their centres "x y" are the marker's next lines, in turn,
                       // after the focused control's
  QString placesFile;  // the work area, the project window in front, the part of it in sight,
                       // its scroll bars and its buttons on the screen, in the screen's pixels,
                       // written again every moment
};

// Watches every window's painting and the keys, from before the first window shows.
void WatchTheScreen(QApplication& app);

// The switches of the command line.
[[nodiscard]] ScreenTestOptions ReadScreenTestOptions(const QApplication& app);

// With the start-up shown: the marker once the splash is on the screen.
void MarkStartUpReady(const ScreenTestOptions& options);

// With the start-up passed: the project, the window and the marker the switches ask for.
void RunScreenTest(MDIProject& window, const ScreenTestOptions& options);

}  // namespace qkiro
