#include "app/common/typed_keys.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "app/common/desktop_number_format.h"
#include "app/common/hints.h"
#include "app/common/paste_road.h"
#include "core/text/number_format.h"
#include "platform/bell.h"

namespace qkiro {
namespace {

class KeyFilter : public QObject {
 public:
  KeyFilter(QLineEdit& box, BoxTakes takes, RefusedKeySignal& refused, QString hint)
      : QObject(&box), takes_(takes), refused_(refused), hint_(std::move(hint)) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::KeyPress) return false;
    const std::optional<int> character = TypedCharacter(*static_cast<QKeyEvent*>(event));
    if (!character || IsEditShortcut(*character)) return false;
    auto& box = *static_cast<QLineEdit*>(parent());
    if (TypeDecimalPoint(box, *character)) return true;
    if (takes_(*character, KeptText(box)) && BoxTakesTheText(box, *character)) return false;
    refused_.KeyRefused(box, hint_);
    return true;
  }

  // A character the key filter takes can still leave a text the box's check refuses ("1-" in a
  // box that takes a sign only in front): refused here, so it gives the signal as any key does.
  static bool BoxTakesTheText(const QLineEdit& box, int character) {
    const QValidator* check = box.validator();
    if (check == nullptr || character < SpaceChar || character == 0x7F) return true;
    QString text = box.text();
    int at = box.cursorPosition();
    if (box.hasSelectedText()) {
      at = box.selectionStart();
      text.remove(at, box.selectedText().size());
    }
    text.insert(at, QChar(static_cast<char16_t>(character)));
    ++at;
    return check->validate(text, at) != QValidator::Invalid;
  }

 private:
  BoxTakes takes_;
  RefusedKeySignal& refused_;
  QString hint_;
};

class StartShown : public QObject {
 public:
  explicit StartShown(QLineEdit& box) : QObject(&box) {
    box.installEventFilter(this);
    // Text the program sets; what a key types stays where the caret is.
    connect(&box, &QLineEdit::textChanged, this, [this, &box] {
      if (!box.hasFocus() && !typing_) box.setCursorPosition(0);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent()) return false;
    if (event->type() == QEvent::KeyPress) typing_ = true;
    if (event->type() == QEvent::KeyRelease) typing_ = false;
    // A context menu opening is no leaving of the box. A box being destroyed loses its focus
    // too, when it is a line edit no more: the cast fails and its caret is left alone.
    auto* box = qobject_cast<QLineEdit*>(parent());
    if (event->type() == QEvent::FocusOut && box != nullptr &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      typing_ = false;
      box->setCursorPosition(0);
    }
    return false;
  }

 private:
  bool typing_ = false;
};

constexpr const char* kRefusalName = "refusalSignal";

class RefusalSignal : public QObject {
 public:
  RefusalSignal(QWidget& box, RefusedKeySignal& refused, std::function<QString()> takes)
      : QObject(&box), refused_(refused), takes_(std::move(takes)) {
    setObjectName(kRefusalName);
  }
  void Give() { refused_.KeyRefused(*static_cast<QWidget*>(parent()), takes_()); }

 private:
  RefusedKeySignal& refused_;
  std::function<QString()> takes_;
};

// Accepted texts are Acceptable, so Enter and the end of an edit behave as in a box without a
// check; a text set by code is never refused.
class TypeableValidator : public QValidator {
 public:
  TypeableValidator(QLineEdit& box, std::function<bool(std::string_view)> typeable)
      : QValidator(&box), typeable_(std::move(typeable)) {}

  State validate(QString& input, int& position) const override {
    const std::string text = input.toStdString();
    if (typeable_(text)) return Acceptable;
    // A number pasted with a decimal comma comes in with its point, when it reads one way.
    const std::optional<std::string> number = text::PastedNumberText(text, DesktopNumberFormat());
    if (!number || *number == text || !typeable_(*number)) return Invalid;
    const QString pointed = QString::fromStdString(*number);
    position = static_cast<int>(
        std::clamp<qsizetype>(position - (input.size() - pointed.size()), 0, pointed.size()));
    input = pointed;
    return Acceptable;
  }

 private:
  std::function<bool(std::string_view)> typeable_;
};

}  // namespace

std::optional<int> TypedCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  const bool control = (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    return event.key() - Qt::Key_A + 1;
  }
  if (text.isEmpty()) return std::nullopt;
  return static_cast<int>(text.at(0).unicode());
}

std::string KeptText(const QLineEdit& box) {
  // The character replaces the selection, or goes in at the caret.
  QString kept = box.text();
  if (box.hasSelectedText()) kept.remove(box.selectionStart(), box.selectedText().size());
  return kept.toStdString();
}

void PutBoxText(QLineEdit& box, const QString& text) {
  const QSignalBlocker blocker(&box);
  const auto shift = box.text().size() - text.size();
  const auto caret = std::clamp<qsizetype>(box.cursorPosition() - shift, 0, text.size());
  box.setText(text);
  box.setCursorPosition(static_cast<int>(caret));
}

void SetProgramText(QLineEdit& box, const QString& text) {
  const QPointer<const QValidator> check = box.validator();
  box.setValidator(nullptr);
  box.setText(text);
  box.setValidator(check);
}

void CheckUserEdits(QLineEdit& box, BoxTakes takes) {
  CheckUserEdits(box, [takes](std::string_view text) { return TypeableText(text, takes); });
}

void CheckUserEdits(QLineEdit& box, std::function<bool(std::string_view text)> typeable) {
  box.setValidator(new TypeableValidator(box, std::move(typeable)));
  TakePastes(box);
}

bool ChecksUserEdits(const QLineEdit& box) {
  return dynamic_cast<const TypeableValidator*>(box.validator()) != nullptr;
}

void SignalRefusals(QWidget& box, RefusedKeySignal& refused, std::function<QString()> takes) {
  if (box.findChild<RefusalSignal*>(kRefusalName, Qt::FindDirectChildrenOnly) != nullptr) return;
  new RefusalSignal(box, refused, std::move(takes));
}

void SignalRefused(QWidget& box) {
  auto* signal = box.findChild<RefusalSignal*>(kRefusalName, Qt::FindDirectChildrenOnly);
  if (signal != nullptr) signal->Give();
}

void RefusedKeys::KeyRefused(QWidget& /*box*/, const QString& takes) {
  if (soundOff_ == 0) bell_.Ring();
  hints_.SetHint(takes);
}

QString HintText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void FilterTypedKeys(QLineEdit& box, BoxTakes takes, RefusedKeySignal& refused,
                     std::string_view takesHint) {
  const QString hint = HintText(takesHint);
  new KeyFilter(box, takes, refused, hint);
  CheckUserEdits(box, takes);
  // A paste the box cannot take is refused whole, as a key is.
  SignalRefusals(box, refused, [hint] { return hint; });
  ShowFromStart(box);
}

void ShowFromStart(QLineEdit& box) { new StartShown(box); }

bool TypeDecimalPoint(QLineEdit& box, int character) {
  if (box.isReadOnly()) return false;
  const int typed = NumberBoxCharacter(character, KeptText(box));
  if (typed == character) return false;
  box.insert(QString(QChar(static_cast<char16_t>(typed))));
  return true;
}

}  // namespace qkiro
