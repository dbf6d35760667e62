// The comments tab of the results window: the comment lines of both pipelines.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/results/frmresults.h"
#include "app/results/results_controls.h"

namespace qkiro {

// Builds one page for each pipeline from a small table. Theoretic comes first and is page 0,
// optimized is page 1; PrepareForRun and ShowRun rely on these numbers.
void frmResults::CreateCommentsTab(QWidget* page) {
  sstComments = InnerTabs(page, "sstComments");
  struct CommentPage {
    const char* tab;
    const char* heading;
    QPlainTextEdit** box;
    const char* boxName;
    QListWidget** list;
    const char* listName;
  };
  const CommentPage pages[] = {
      {"Theoretic pipeline", "Comments/calculations on the analysis of the new pipeline",
       &rtbCommentsNew, "rtbCommentsNew", &lstCommentsNew, "lstCommentsNew"},
      {"Optimized pipeline", "Comments/calculations on the analysis of the optimization process",
       &rtbCommentsOptimize, "rtbCommentsOptimize", &lstCommentsOptimize, "lstCommentsOptimize"},
  };
  for (const CommentPage& p : pages) {
    QWidget* tab = AddPage(sstComments, p.tab);
    Heading(tab, p.heading, 120, 120, 9000);
    auto* box = MultiLineBox(tab, p.boxName, QString(), 120, 480, 12675, 5700);
    box->setReadOnly(true);
    // Each comment stays on a single line of the box, and a long one is reached by scrolling
    // sideways.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(DesignFont(QStringLiteral("Courier New"), 9));
    *p.box = box;
    auto* list = Named(new QListWidget(tab), p.listName);
    // The list is a hidden second copy of the lines; the user reads the text box.
    list->hide();
    *p.list = list;
  }
}

// Replaces the old contents of both controls, so an empty set of lines empties them. The lines are
// joined without a closing line break: "a" and "b" become two lines, not three.
void frmResults::ShowComments(QListWidget* list, QPlainTextEdit* box, const CommentList& lines) {
  list->clear();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texts << QString::fromStdString(line);
  list->addItems(texts);
  box->setPlainText(texts.join(u'\n'));
}

}  // namespace qkiro
