#pragma once
// The profile window of a pipeline project.

#include "app/common/project_form.h"

namespace qkiro {

class frmProfile : public ProjectForm {
  Q_OBJECT
 public:
  explicit frmProfile(QMdiArea& area);
};

}  // namespace qkiro
