#pragma once
// The splash window: version, intro picture on a blue gradient, title labels sliding up; after
// six seconds it gives way to the agreement window.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "core/shell/gradient.h"
#include "core/shell/start_up.h"

class QLabel;

namespace qkiro {

struct Platform;

class frmIntro : public QWidget {
  Q_OBJECT
 public:
  // openAgreement shows the agreement window; endProgram ends the program when Esc closes the
  // splash.
  frmIntro(Platform& platform, std::function<void()> openAgreement,
           std::function<void()> endProgram);

  void Form_Load();
  void Form_KeyPress(int keyAscii);
  void tmrWelcome_Timer();
  void tmrIntro_Timer();

  QLabel* GdViewerIntro = nullptr;
  QLabel* lblQuellair = nullptr;
  QLabel* lblUtility = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblQuellair1 = nullptr;
  QLabel* lblUtility1 = nullptr;
  QLabel* lblVersion1 = nullptr;
  QLabel* lblColour = nullptr;
  QTimer tmrWelcome;
  QTimer tmrIntro;

  IntroAnimation animation;
  // The painted gradient, empty until the load painted it.
  [[nodiscard]] bool gradientPainted() const { return painted_; }
  [[nodiscard]] const std::array<Rgb, GradientBandCount>& bands() const { return bands_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Close();
  void PlaceFirstSet();

  Platform& platform_;
  std::function<void()> openAgreement_;
  std::function<void()> endProgram_;
  std::array<Rgb, GradientBandCount> bands_{};
  bool painted_ = false;
  bool closed_ = false;
};

}  // namespace qkiro
