#pragma once
// The system clipboard.

#include <QImage>
#include <string>

namespace qkiro {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  // The text on the clipboard; empty when it holds none (nothing copied, the program that
  // copied gone, only a picture).
  [[nodiscard]] virtual std::string Text() const = 0;
  // The text of the desktop's selection, which a middle click pastes; empty when no program
  // holds one or the desktop keeps none.
  [[nodiscard]] virtual std::string SelectionText() const = 0;
  virtual void SetPicture(const QImage& picture) = 0;
  // The picture on the clipboard; a null image when it holds none.
  [[nodiscard]] virtual QImage Picture() const = 0;
  virtual void Clear() = 0;
};

}  // namespace qkiro
