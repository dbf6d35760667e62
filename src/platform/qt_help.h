#pragma once
// Help pages "<topic>.html" from a folder, shown in one help window.

#include <QPointer>
#include <QTextBrowser>
#include <string>

#include "platform/help.h"

namespace qkiro {

class QtHelp : public Help {
 public:
  explicit QtHelp(std::string folder);
  ~QtHelp() override;
  QtHelp(const QtHelp&) = delete;
  QtHelp& operator=(const QtHelp&) = delete;

  void ShowTopic(int topic) override;

  // Full path of the topic's page; empty when the folder holds none.
  [[nodiscard]] std::string PagePath(int topic) const;
  // The help window; nullptr until the first request.
  [[nodiscard]] QTextBrowser* window() const { return window_; }

 private:
  std::string folder_;
  QPointer<QTextBrowser> window_;
};

}  // namespace qkiro
