#pragma once
// The general-data window of a pipeline project.

#include "app/common/project_form.h"

class QLabel;

namespace qkiro {

class frmGeneral : public ProjectForm {
  Q_OBJECT
 public:
  explicit frmGeneral(QMdiArea& area);

  QLabel* lblFileName = nullptr;  // the project's file, or "Quellair (New project file)"
};

}  // namespace qkiro
