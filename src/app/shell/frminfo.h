#pragma once
// The contact window: the maker's address and numbers, and links to its web site and e-mail.

#include "app/shell/information_window.h"

namespace qkiro {

class frmInfo : public InformationWindow {
  Q_OBJECT
 public:
  explicit frmInfo(MDIProject& main);

  void Form_Load();
  // The links open through the platform; a failure is reported and the window stays.
  void lblEmail_Click();
  void lblInternet_Click();
  // Hover colours: the link under the pointer in the hover colour, the other one normal; the
  // window, the bubbles and the two captions put both back.
  void lblEmail_MouseMove();
  void lblInternet_MouseMove();
  void Form_MouseMove();

  QLabel* Label5 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* lblInternet = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* lblEmail = nullptr;
  QLabel* lblReturncolor = nullptr;
  QLabel* lblColor = nullptr;
  QLabel* GdViewerKTR = nullptr;
  QLabel* GdViewerQuellair = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* imgBubbles = nullptr;

 private:
  void ColourLinks(QLabel* hovered);
};

// The link targets of the contact window.
inline constexpr char ContactWebTarget[] = "http://www.example.org";
inline constexpr char ContactMailTarget[] = "mailto:info@example.org";

}  // namespace qkiro
