#pragma once
// A label that shows a file's path in its own room: a path too long for it is shortened in the
// middle with an ellipsis, and the whole path is its tool tip. No window grows for a long path.

#include <QLabel>
#include <QString>

namespace qkiro {

class PathLabel : public QLabel {
  Q_OBJECT
 public:
  explicit PathLabel(QWidget* parent);

  // Shows the path, shortened where it does not fit; the tool tip holds it whole.
  void SetPath(const QString& path);
  [[nodiscard]] const QString& Path() const { return path_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The path as it fits the label's room: whole, or its two ends around an ellipsis.
  void Shorten();
  [[nodiscard]] bool Fits(const QString& text) const;

  QString path_;
};

}  // namespace qkiro
