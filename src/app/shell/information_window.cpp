/*
 * Gives its derived dialogs a single way out and a tiled background that follows the window's
 * size. OK and reject meet in sscOK_Click, which accepts the dialog before the main window
 * restores its recorded window.
 */
#include "app/shell/information_window.h"

#include <QLabel>
#include <QPushButton>

#include "app/common/form_controls.h"
#include "app/pictures/picture_catalogue.h"
#include "app/shell/mdiproject.h"
#include "platform/platform.h"

namespace qkiro {

InformationWindow::InformationWindow(MDIProject& main, QWidget* parent)
    : QDialog(parent), main_(main) {
  // The default button; each window places it.
  sscOK = Named(Hint(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("OK")), "sscOK");
  sscOK->setDefault(true);
  connect(sscOK, &QPushButton::clicked, this, &InformationWindow::sscOK_Click);
}

void InformationWindow::sscOK_Click() {
  QDialog::accept();
  main_.RestoreProjectForm();
}

void InformationWindow::reject() { sscOK_Click(); }

// The flag is set before the hook, so a hook that closes the window again does not run twice. It
// is never reset: showing the same object again skips the hook.
void InformationWindow::done(int result) {
  if (!unloaded_) {
    unloaded_ = true;
    Form_Unload();
  }
  QDialog::done(result);
}

QLabel* InformationWindow::AddBubbleBackground() {
  bubbles_ = new QLabel(this);
  bubbles_->setObjectName(QStringLiteral("imgBubbles"));
  // Puts the label beneath its siblings, or it would cover controls created earlier.
  bubbles_->lower();
  bubbles_->setGeometry(rect());
  bubbles_->setPixmap(Tiled(Picture(WindowPicture::Bubbles), size()));
  return bubbles_;
}

void InformationWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Null in a window that has not called AddBubbleBackground.
  if (bubbles_ != nullptr) {
    bubbles_->setGeometry(rect());
    bubbles_->setPixmap(Tiled(Picture(WindowPicture::Bubbles), size()));
  }
}

bool InformationWindow::ShowLogos(QLabel& groupLogo, QLabel& productLogo) {
  const std::string folder = main_.platform().program.Folder();
  const QPixmap group = PictureFile(WindowPicture::GroupLogoFile, folder);
  if (group.isNull()) return false;
  groupLogo.setPixmap(group);
  const QPixmap product = PictureFile(WindowPicture::ProductLogoFile, folder);
  // On this failure the group logo stays set although the result is false.
  if (product.isNull()) return false;
  productLogo.setPixmap(product);
  return true;
}

}  // namespace qkiro
