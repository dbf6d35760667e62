#pragma once
// A single-page print command, given under each outcome of the printer dialog: three copies, a
// cancel (told unless the command cancels quietly), and a printer that fails the second copy's
// page; and the text of a page printed into a PDF file, as pdftotext reads it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "support/app/scripted_platform.h"

namespace qkiro::testing {

inline void CheckPrintViewCases(ScriptedPlatform& scripted, const std::int16_t& pageNumber,
                                const std::function<void()>& printView,
                                const std::string& failureText, bool cancelTold = true) {
  struct Case {
    const char* name;
    PrintOutcome outcome;
    int pages;
    bool printed;
    Message message;  // empty text: none
  };
  const Message cancelled =
      cancelTold ? Message{"QUELLAIR KIRO", "You cancelled the print box !", MessageIcon::Warning}
                 : Message{};
  const Case cases[] = {
      {"three copies", PrintOutcome::Printed(3), 3, true, {}},
      {"cancel", PrintOutcome::Cancelled(), 0, false, cancelled},
      // The second copy's page fails: the job is dropped, nothing reaches the printer.
      {"failure",
       PrintOutcome::FailingAt(2, 3),
       1,
       false,
       {"QUELLAIR KIRO PROGRAM", failureText, MessageIcon::Warning}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t jobs = scripted.print_jobs().size();
    const std::size_t messages = scripted.messages().size();
    scripted.QueuePrint(c.outcome);
    if (!c.message.text.empty()) scripted.ExpectMessage(c.message.text);
    printView();
    EXPECT_EQ(pageNumber, 0);
    if (c.message.text.empty()) {
      EXPECT_EQ(scripted.messages().size(), messages);
    } else {
      ASSERT_EQ(scripted.messages().size(), messages + 1);
      EXPECT_EQ(scripted.messages().back().title, c.message.title);
      EXPECT_EQ(scripted.messages().back().icon, c.message.icon);
    }
    if (c.outcome.cancel) {
      EXPECT_EQ(scripted.print_jobs().size(), jobs);
      continue;
    }
    ASSERT_EQ(scripted.print_jobs().size(), jobs + 1);
    const PrintRecord job = scripted.print_jobs().back();
    EXPECT_EQ(job.pages, c.pages);
    EXPECT_EQ(job.ended, c.printed);
    EXPECT_EQ(job.aborted, !c.printed);
  }
}

// Whether pdftotext (poppler-utils) is installed; the text of a PDF file laid out as on the
// page.
inline QString PdfToText() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")); }
inline QString PdfText(const std::filesystem::path& pdf) {
  QProcess process;
  process.start(PdfToText(), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()),
                              QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(30000));
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace qkiro::testing
