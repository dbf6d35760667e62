#pragma once
// The general-data window of a pipeline project. Until its controls are built it holds the file
// label and answers its snapshot from the last fill.

#include "app/common/project_form.h"
#include "app/entry/last_fill.h"
#include "core/model/general_form.h"

class QLabel;
class QLineEdit;

namespace qkiro {

class frmGeneral : public ProjectForm {
  Q_OBJECT
 public:
  explicit frmGeneral(QMdiArea& area);

  // Everything the window holds, as the project model reads it.
  [[nodiscard]] GeneralFormData Snapshot() const;

  QLabel* lblFileName = nullptr;  // the project's file, or "Quellair (New project file)"
  QLineEdit* txtProject = nullptr;
  QLineEdit* txtDesigner = nullptr;

 protected:
  void ApplyControlStep(const FillStep& step) override;

 private:
  LastFill last_;
};

}  // namespace qkiro
