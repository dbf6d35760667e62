#pragma once
// The economic-data window of a pipeline project: whether an economic assessment is made, the
// rates and the period, and by system type the installed pump's curve with the pumping hours
// and energy cost, or the profit on water sales.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "app/common/project_form.h"
#include "core/model/economic_form.h"
#include "core/model/form_fill.h"
#include "core/model/project_state.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qkiro {

class EntryHost;
class ListBox;

class frmPG : public ProjectForm {
  Q_OBJECT
 public:
  frmPG(QMdiArea& area, EntryHost& host);

  // The controls as the user left them.
  [[nodiscard]] EconomicFormData Snapshot() const;
  // A control by name, element for the control arrays; nullptr for an unknown name.
  [[nodiscard]] QWidget* Control(std::string_view name, int element = -1) const;

  // The analyses period the spinner shows, 1 to 80.
  [[nodiscard]] int PeriodValue() const;
  void SetPeriodValue(int years);

  // Greys out or enables the inputs by the Yes/No switch and the system type, and sets
  // EconomicDataActive.
  void EnableEconomicInput();
  // The currency labels name the currency of the preferences.
  void ShowCurrency();

  // Event handlers.
  void Form_Load();
  void optYes_Click();
  void optNo_Click();
  void vscPeriod_Change();
  void sscView_Click();
  void sscProject_Click();
  void sscProfile_Click();
  void sscResults_Click();
  void sscHelp_Click();

  QFrame* frmUnits = nullptr;
  QRadioButton* optYes = nullptr;
  QRadioButton* optNo = nullptr;
  QPushButton* sscHelp = nullptr;
  QFrame* Line1 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* lblPeriod = nullptr;
  QScrollBar* vscPeriod = nullptr;
  QLabel* Label10 = nullptr;
  QLineEdit* txtDiscountRate = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label12 = nullptr;
  QLineEdit* txtEscalation = nullptr;
  QLabel* Label14 = nullptr;

  QGroupBox* fraPump = nullptr;
  QLabel* Label5 = nullptr;
  std::array<QLabel*, PumpPointCount> Label4{};
  QLabel* Label9 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label3 = nullptr;
  std::array<QLineEdit*, PumpPointCount> txtH{};
  std::array<QLineEdit*, PumpPointCount> txtQ{};
  std::array<QLineEdit*, PumpPointCount> txtEfficiency{};
  ListBox* comHeadUnits = nullptr;
  ListBox* comFlowUnits = nullptr;
  QPushButton* sscView = nullptr;
  QFrame* Frame3 = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* txtPumphours = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblCurrencyUnit1 = nullptr;
  QLineEdit* txtEnergyCost = nullptr;

  QGroupBox* fraGravitation = nullptr;
  QFrame* Frame1 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* lblCurrencyUnit = nullptr;
  QLineEdit* txtWaterCost = nullptr;
  ListBox* comWaterVolumeUnit = nullptr;

  QFrame* fraButtons = nullptr;
  QPushButton* sscProject = nullptr;
  QPushButton* sscProfile = nullptr;
  QPushButton* sscResults = nullptr;

 protected:
  [[nodiscard]] bool ApplyControlStep(const FillStep& step) override;
  // Every input edit, also one made by code (the rates, the pump table, hours, energy cost, the
  // water-sales profit, the three unit lists, the options and the period), drops the results:
  // edits made on them go only when the user agrees.
  [[nodiscard]] bool ChangeMayGo(QWidget& input, const std::function<void()>& takeBack) override;
  // The choice whether to assess the economics, on the option that holds it.
  [[nodiscard]] QWidget* FirstBox() const override;

 private:
  void CreateUnitsFrame();
  void CreatePumpFrame();
  void CreateGravitationFrame();
  void CreateButtons();
  void Connect();
  void WireHints();
  // The control kept under its name, with its element's number when it is one of an array.
  template <typename Widget>
  Widget* Add(Widget* widget, int element = -1);

  EntryHost& host_;
  std::map<std::string, QWidget*, std::less<>> controls_;
};

}  // namespace qkiro
