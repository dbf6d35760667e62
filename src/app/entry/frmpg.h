#pragma once
// The economic-data window of a pipeline project. Until its controls are built it holds the two
// currency labels and answers its snapshot from the last fill.

#include "app/common/project_form.h"
#include "app/entry/last_fill.h"
#include "core/model/economic_form.h"

class QLabel;

namespace qkiro {

class frmPG : public ProjectForm {
  Q_OBJECT
 public:
  explicit frmPG(QMdiArea& area);

  [[nodiscard]] EconomicFormData Snapshot() const;

  QLabel* lblCurrencyUnit1 = nullptr;  // currency of the energy cost (pumping)
  QLabel* lblCurrencyUnit = nullptr;   // currency of the water-sale profit (gravitation)

 protected:
  void ApplyControlStep(const FillStep& step) override;

 private:
  LastFill last_;
};

}  // namespace qkiro
