#pragma once
// The main window's controls as the tests reach them: by their names, each from the part of the
// window that holds it (the menu bar, the grid's row menu, the toolbar strip), so that no
// project window's control of the same name answers. A name the window does not hold ends the
// test program with the name.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "app/shell/mdiproject.h"

namespace qkiro::testing {

template <typename Control>
Control& Found(const QObject* parent, const char* name,
               Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
  Control* control =
      parent != nullptr ? parent->findChild<Control*>(QString::fromLatin1(name), options) : nullptr;
  if (control == nullptr) {
    std::fprintf(stderr, "The main window has no control named %s\n", name);
    std::abort();
  }
  return *control;
}

// The profile grid's row menu: a pop-up of the window, never in the menu bar.
inline QMenu& GridRowsMenu(const MDIProject& window) {
  return Found<QMenu>(&window, "mnuFGridRows", Qt::FindDirectChildrenOnly);
}

// An entry of the menu bar or of the grid's row menu.
inline QAction& MenuEntry(const MDIProject& window, const char* name) {
  const QString objectName = QString::fromLatin1(name);
  if (auto* entry = window.menuBar()->findChild<QAction*>(objectName)) return *entry;
  return Found<QAction>(&GridRowsMenu(window), name);
}

// The toolbar strip, its buttons and its captions (lblSystem, lblProgessBar).
inline QWidget& ToolbarStrip(const MDIProject& window) {
  return Found<QWidget>(window.centralWidget(), "sspProject", Qt::FindDirectChildrenOnly);
}
inline QToolButton& ToolbarButton(const MDIProject& window, const char* name) {
  return Found<QToolButton>(&ToolbarStrip(window), name, Qt::FindDirectChildrenOnly);
}
inline QLabel& ToolbarLabel(const MDIProject& window, const char* name) {
  return Found<QLabel>(&ToolbarStrip(window), name, Qt::FindDirectChildrenOnly);
}
inline QProgressBar& ProgressBar(const MDIProject& window) {
  return Found<QProgressBar>(&ToolbarStrip(window), "proProgressBar", Qt::FindDirectChildrenOnly);
}

// The timer of the title animation.
inline QTimer& WelcomeTimer(const MDIProject& window) {
  return Found<QTimer>(&window, "tmrWelcome", Qt::FindDirectChildrenOnly);
}

}  // namespace qkiro::testing
