#pragma once
// The economic-data window of a pipeline project.

#include "app/common/project_form.h"

class QLabel;

namespace qkiro {

class frmPG : public ProjectForm {
  Q_OBJECT
 public:
  explicit frmPG(QMdiArea& area);

  QLabel* lblCurrencyUnit1 = nullptr;  // currency of the energy cost (pumping)
  QLabel* lblCurrencyUnit = nullptr;   // currency of the water-sale profit (gravitation)
};

}  // namespace qkiro
