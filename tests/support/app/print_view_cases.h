#pragma once
// A single-page print command, given under each outcome of the printer dialog: three copies, a
// cancel (told unless the command cancels quietly), and a printer that fails the second copy's
// page; the same into a PDF file that cannot be written; and the text of a page printed into a
// PDF file, as pdftotext reads it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "support/app/scripted_platform.h"
#include "support/core/temp_folder.h"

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

// An earlier print's file, 39,391 bytes, read-only when asked: what a failed print must keep.
inline Bytes WriteOldPdf(const std::filesystem::path& file, bool readOnly) {
  Bytes old(39391);
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i % 251);
  WriteFileBytes(file, old);
  if (readOnly) {
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  }
  return old;
}

// The command printing into a PDF file that cannot be written: the disk fills while the page
// is written, or the file is read-only (refused whoever prints). The old file stays byte for
// byte with nothing beside it, and the command's failure is told with the reason.
inline void CheckFailedPdfFileCases(ScriptedPlatform& scripted, const std::int16_t& pageNumber,
                                    const std::function<void()>& printView,
                                    const std::string& failureText) {
  constexpr std::size_t Room = 4096;
  {
    // The page is longer than the room, so its write stops inside it.
    TempFolder probe;
    scripted.QueuePrint(PrintOutcome::ToPdfFile((probe / "page.pdf").string()));
    printView();
    ASSERT_GT(std::filesystem::file_size(probe / "page.pdf"), Room);
  }
  struct Case {
    const char* name;
    bool readOnly;
    std::string reason;  // the start of the second line, after the file's name
  };
  const Case cases[] = {
      {"the disk fills", false, ": "},
      {"a read-only file", true, ": the file is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::filesystem::path file = folder / "report.pdf";
    const Bytes old = WriteOldPdf(file, c.readOnly);
    const std::size_t messages = scripted.messages().size();
    scripted.QueuePrint(c.readOnly ? PrintOutcome::ToPdfFile(file.string())
                                   : PrintOutcome::ToFullDisk(file.string(), Room));
    scripted.QueueAnswer(MessageAnswer::Ok);
    printView();

    EXPECT_EQ(pageNumber, 0);
    ASSERT_EQ(scripted.messages().size(), messages + 1);
    const Message& told = scripted.messages().back();
    EXPECT_EQ(told.title, "QUELLAIR KIRO PROGRAM");
    EXPECT_EQ(told.icon, MessageIcon::Warning);
    const std::string expected =
        failureText + "\nCannot write \"" + file.string() + "\"" + c.reason;
    EXPECT_EQ(told.text.substr(0, expected.size()), expected) << told.text;
    EXPECT_EQ(ReadFileBytes(file), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing is left beside the old file";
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
