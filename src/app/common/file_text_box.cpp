#include "app/common/file_text_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>

#include "app/common/typed_keys.h"
#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

// A character the box takes: one of the code page (a surrogate half is part of a character
// beyond it), or where the box has lines a line break or a tab, as a description's field holds.
bool Taken(QChar c, bool lines) {
  if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) return lines;
  return !c.isSurrogate() && text::IsCodePageCharacter(c.unicode());
}

// A typed character the field cannot hold goes no further and gives the box's signal.
class TypedCharacterCheck : public QObject {
 public:
  TypedCharacterCheck(QWidget& box, bool lines) : QObject(&box), lines_(lines) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::KeyPress) return false;
    const std::optional<int> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
    // Control keys (Backspace, Enter, the edit shortcuts) act as ever.
    if (!typed || *typed < 0x20 || Taken(QChar(*typed), lines_)) return false;
    SignalRefused(*static_cast<QWidget*>(parent()));
    return true;
  }

 private:
  bool lines_;
};

void SignalFileTextRefusals(QWidget& box, bool lines, RefusedKeySignal& refused) {
  new TypedCharacterCheck(box, lines);
  SignalRefusals(box, refused, [] { return HintText(text::CodePageHint); });
}

// Drops from the text what the code page cannot hold, keeping the cursor where it was.
class CodePageValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    qsizetype kept = 0;
    int cursor = position;
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (Taken(input.at(i), false)) {
        input[kept++] = input.at(i);
      } else if (i < position) {
        --cursor;
      }
    }
    input.truncate(kept);
    position = cursor;
    return Acceptable;
  }
};

// A multi-line box has no validator: each change is looked at once the document made it, and
// what the field cannot keep is taken out again in the same undo step.
class DescriptionKeeper : public QObject {
 public:
  DescriptionKeeper(QPlainTextEdit& box, int width) : QObject(&box), box_(box), width_(width) {
    connect(box.document(), &QTextDocument::contentsChange, this,
            [this](int position, int /*removed*/, int added) {
              from_ = position;
              to_ = position + added;
            });
    connect(&box, &QPlainTextEdit::textChanged, this, &DescriptionKeeper::Keep);
  }

 private:
  void Keep() {
    if (busy_ || to_ <= from_) return;
    busy_ = true;
    const QString text = box_.toPlainText();
    const int end = std::min<int>(to_, static_cast<int>(text.size()));
    QTextCursor cursor(box_.document());
    bool editing = false;
    const auto remove = [&](int at, int count) {
      if (!editing) {
        cursor.joinPreviousEditBlock();
        editing = true;
      }
      cursor.setPosition(at);
      cursor.setPosition(at + count, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    };
    int added = end - from_;
    bool refused = false;
    for (int i = end - 1; i >= from_; --i) {
      if (!Taken(text.at(i), true)) {
        remove(i, 1);
        --added;
        refused = true;
      }
    }
    // Beyond the width, the end of what came in goes.
    const int excess = static_cast<int>(box_.toPlainText().size()) - width_;
    if (excess > 0 && added > 0) {
      remove(from_ + std::max(added - excess, 0), std::min(excess, added));
    }
    if (editing) cursor.endEditBlock();
    from_ = to_ = 0;
    busy_ = false;
    if (refused) SignalRefused(box_);
  }

  QPlainTextEdit& box_;
  int width_;
  int from_ = 0;
  int to_ = 0;
  bool busy_ = false;
};

// The box's property holding the text it was given.
constexpr const char* kGivenText = "qkiroGivenText";

// The text with every line end (CR LF, CR, or the document's own separators) as LF.
QString WithLineFeeds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

// The first line end of a text; LF where it has none.
QString LineEnd(const QString& text) {
  const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (at < 0 || text.at(at) == QLatin1Char('\n')) return QStringLiteral("\n");
  return at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                       : QStringLiteral("\r");
}

}  // namespace

void SetFileText(QPlainTextEdit& box, const QString& text) {
  box.setProperty(kGivenText, text);
  box.setPlainText(text);
}

QString FileText(const QPlainTextEdit& box) {
  // The blocks' own characters: the plain text would turn no-break spaces into blanks.
  QStringList lines;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    lines.append(block.text());
  }
  const QString shown = WithLineFeeds(lines.join(QLatin1Char('\n')));
  const QString given = box.property(kGivenText).toString();
  if (shown == WithLineFeeds(given)) return given;
  QString text = shown;
  return text.replace(QLatin1Char('\n'), LineEnd(given));
}

QValidator* FileTextValidator(QObject* parent) { return new CodePageValidator(parent); }

void KeepFileText(QLineEdit& box, int width, RefusedKeySignal& refused) {
  box.setMaxLength(width);
  box.setValidator(FileTextValidator(&box));
  SignalFileTextRefusals(box, false, refused);
}

void KeepFileText(QPlainTextEdit& box, int width, RefusedKeySignal& refused) {
  new DescriptionKeeper(box, width);
  SignalFileTextRefusals(box, true, refused);
}

}  // namespace qkiro
