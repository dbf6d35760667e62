#pragma once
// The project date box. It shows the date field as the file holds it, a text that is no date
// as that text, and keeps the field's text for the file until the user changes the date. Typed
// as "2024/03/09", a date gives that date: a separator right after a section the digits filled
// is the step already taken, not a second one. The arrows and a separator move between the
// year, month and day; Tab and Shift+Tab go on to the next and the previous control, as from
// every other box, from any section and from a text that is no date. Its pastes take the one
// road (TakePastes).

#include <QDate>
#include <QDateEdit>
#include <QString>
#include <QVariant>
#include <optional>

namespace qkiro {

class DateBox : public QDateEdit {
  Q_OBJECT

 public:
  explicit DateBox(QWidget* parent = nullptr);

  // The field's text as the file holds it: shown as `date` when it reads as one, otherwise as
  // the text itself, a change then beginning from `otherwise`.
  void ShowStored(const QString& stored, bool readsAsDate, const QDate& date);
  // The field's text while the user has not changed the date since it was shown.
  [[nodiscard]] std::optional<QString> Held() const { return held_; }

  // Everything the box shows and keeps, to put it back after a declined change.
  [[nodiscard]] QVariant State() const;
  void SetState(const QVariant& state);

  void stepBy(int steps) override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // True while the box shows a stored text that is no date.
  [[nodiscard]] bool ShowsText() const;
  // The user begins to change a shown text: the date to change is `otherwise_`.
  void BeginChange();
  void ShowText(const QString& stored);

  std::optional<QString> held_;
  QDate otherwise_;
  bool filling_ = false;
  bool filledSection_ = false;  // the last key filled a section and moved on
};

}  // namespace qkiro
