#pragma once
// The profile window of a pipeline project. Until its controls are built it answers its
// snapshot from the last fill.

#include "app/common/project_form.h"
#include "app/entry/last_fill.h"
#include "core/model/profile_form.h"

namespace qkiro {

class frmProfile : public ProjectForm {
  Q_OBJECT
 public:
  explicit frmProfile(QMdiArea& area);

  [[nodiscard]] ProfileFormData Snapshot() const;

 protected:
  void ApplyControlStep(const FillStep& step) override;

 private:
  LastFill last_;
};

}  // namespace qkiro
