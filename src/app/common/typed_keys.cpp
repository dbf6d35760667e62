#include "app/common/typed_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "app/common/hints.h"
#include "app/common/paste_road.h"
#include "platform/bell.h"
#include "platform/modifier_keys.h"
#include "platform/user_place.h"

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
    QString text = TextWithInsert(box, QChar(static_cast<char16_t>(character)));
    int at = static_cast<int>(text.size());
    return check->validate(text, at) != QValidator::Invalid;
  }

 private:
  BoxTakes takes_;
  RefusedKeySignal& refused_;
  QString hint_;
};

constexpr const char* kPlaceKeeperName = "placeKeeper";

// The box the user is in keeps its caret and selection while the program sets its text (the
// user's place, where the keyboard comes back to, holds them while the keyboard is away). Any
// other box shows its text from the start.
class PlaceKeeper : public QObject {
 public:
  explicit PlaceKeeper(QLineEdit& box) : QObject(&box) {
    setObjectName(kPlaceKeeperName);
    box.installEventFilter(this);
    // Text the program sets past SetProgramText (setText leaves a box unmodified); what a key or
    // an edit types stays where the caret is.
    connect(&box, &QLineEdit::textChanged, this, [this] {
      if (QLineEdit* box = Box();
          box != nullptr && !typing_ && !box->isModified() && !UserIsIn(*box)) {
        box->setCursorPosition(0);
      }
    });
    // The home of the user's place alone says when the user leaves the box.
    WhenUserLeaves(box, [this] {
      typing_ = false;
      if (QLineEdit* box = Box()) box->setCursorPosition(0);
    });
  }

  // The place of the box the user is in, with the selection the line edit dropped as the
  // keyboard went away for a while.
  [[nodiscard]] static BoxPlace PlaceNow(const QLineEdit& box) {
    return HeldPlace(box).value_or(PlaceOf(box));
  }

  // The box as it stood before the key the user pressed last.
  [[nodiscard]] const QString& textBeforeKey() const { return textBeforeKey_; }
  [[nodiscard]] const BoxPlace& placeBeforeKey() const { return placeBeforeKey_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A box being destroyed is a line edit no more.
    QLineEdit* box = Box();
    if (box == nullptr || watched != box) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        typing_ = true;
        textBeforeKey_ = box->text();
        placeBeforeKey_ = PlaceOf(*box);
        break;
      case QEvent::KeyRelease:
        typing_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  [[nodiscard]] QLineEdit* Box() const { return qobject_cast<QLineEdit*>(parent()); }

  bool typing_ = false;
  QString textBeforeKey_;
  BoxPlace placeBeforeKey_;
};

const PlaceKeeper* KeeperOf(const QLineEdit& box) {
  return box.findChild<PlaceKeeper*>(kPlaceKeeperName, Qt::FindDirectChildrenOnly);
}

// Where the caret and the selection go when the program sets the box's text: in the box the
// user is in, where the user left them (the place before the key when the text is the one the
// key changed, taken back), else as near as the new text allows; in any other box, the start.
BoxPlace PlaceForText(const QLineEdit& box, const QString& text) {
  if (!UserIsIn(box)) return {};
  const PlaceKeeper* keeper = KeeperOf(box);
  if (keeper != nullptr && text == keeper->textBeforeKey()) return keeper->placeBeforeKey();
  if (text == box.text()) return keeper != nullptr ? keeper->PlaceNow(box) : PlaceOf(box);
  const auto shift = box.text().size() - text.size();
  const auto caret =
      static_cast<int>(std::clamp<qsizetype>(box.cursorPosition() - shift, 0, text.size()));
  return {caret, caret};
}

constexpr const char* kRefusalName = "refusalSignal";

class RefusalSignal : public QObject {
 public:
  RefusalSignal(QWidget& box, RefusedKeySignal& refused, std::function<QString()> takes)
      : QObject(&box), refused_(refused), takes_(std::move(takes)) {
    setObjectName(kRefusalName);
  }
  void Give(const QString& why) {
    const QString takes = takes_();
    refused_.KeyRefused(*static_cast<QWidget*>(parent()),
                        why.isEmpty() ? takes : why + QLatin1Char(' ') + takes);
  }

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

  State validate(QString& input, int& /*position*/) const override {
    return typeable_(input.toStdString()) ? Acceptable : Invalid;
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

std::string KeptText(const QLineEdit& box) { return TextWithInsert(box, QString()).toStdString(); }

QString TextWithInsert(const QLineEdit& box, const QString& inserted) {
  QString text = box.text();
  const int at = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  text.remove(at, box.selectionLength());
  return text.insert(at, inserted);
}

void PutBoxText(QLineEdit& box, const QString& text) {
  const QSignalBlocker blocker(&box);
  const BoxPlace place = PlaceForText(box, text);
  box.setText(text);
  PutPlace(box, place);
}

void SetProgramText(QLineEdit& box, const QString& text) {
  const BoxPlace place = PlaceForText(box, text);
  const QPointer<const QValidator> check = box.validator();
  box.setValidator(nullptr);
  box.setText(text);
  box.setValidator(check);
  PutPlace(box, place);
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

void SignalRefused(QWidget& box, const QString& why) {
  auto* signal = box.findChild<RefusalSignal*>(kRefusalName, Qt::FindDirectChildrenOnly);
  if (signal != nullptr) signal->Give(why);
}

// Watches, while a refusal's words show, for the next input the program takes: any key
// pressed, seen before the box's own filters (a key refused again writes the words again at
// once), and an edit of the refused box by the mouse (a paste from its menu, a middle click, a
// drop).
class RefusedKeys::NextInput final : public QObject {
 public:
  explicit NextInput(RefusedKeys& owner) : owner_(owner) {}

  void Watch(QWidget& box) {
    // Again first in line, before every filter installed since.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    disconnect(edited_);
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
      edited_ = connect(line, &QLineEdit::textEdited, this, [this] { owner_.Withdraw(); });
    }
  }

  void Stop() {
    qApp->removeEventFilter(this);
    disconnect(edited_);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        !IsModifierKey(static_cast<QKeyEvent*>(event)->key())) {
      owner_.Withdraw();
    }
    return false;
  }

 private:
  RefusedKeys& owner_;
  QMetaObject::Connection edited_;
};

RefusedKeys::RefusedKeys(Bell& bell, const std::int16_t& soundOff, HintSink& hints)
    : bell_(bell), soundOff_(soundOff), hints_(hints), next_(std::make_unique<NextInput>(*this)) {}

RefusedKeys::~RefusedKeys() = default;

void RefusedKeys::KeyRefused(QWidget& box, const QString& takes) {
  if (soundOff_ == 0) bell_.Ring();
  const QString shown = hints_.Hint();
  if (!showing_ || shown != words_) before_ = shown;
  showing_ = true;
  words_ = takes;
  hints_.SetHint(takes);
  next_->Watch(box);
}

void RefusedKeys::Withdraw() {
  next_->Stop();
  if (showing_ && hints_.Hint() == words_) hints_.SetHint(before_);
  showing_ = false;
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

void ShowFromStart(QLineEdit& box) {
  auto* keeper = box.findChild<PlaceKeeper*>(kPlaceKeeperName, Qt::FindDirectChildrenOnly);
  if (keeper == nullptr) {
    new PlaceKeeper(box);
    return;
  }
  // Again first in line, so that it sees each key before a filter set since takes it.
  box.removeEventFilter(keeper);
  box.installEventFilter(keeper);
}

bool TypeDecimalPoint(QLineEdit& box, int character) {
  if (box.isReadOnly()) return false;
  const int typed = NumberBoxCharacter(character, KeptText(box));
  if (typed == character) return false;
  box.insert(QString(QChar(static_cast<char16_t>(typed))));
  return true;
}

}  // namespace qkiro
