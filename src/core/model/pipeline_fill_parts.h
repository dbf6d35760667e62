#pragma once
// Pieces the fills of a new and an opened pipeline project share.

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/form_fill.h"
#include "core/model/project_state.h"
#include "core/text/short_date.h"

namespace qkiro::pipeline_fill {

inline constexpr ProjectWindow kMain = ProjectWindow::Main;
inline constexpr ProjectWindow kGeneral = ProjectWindow::General;
inline constexpr ProjectWindow kProfile = ProjectWindow::Profile;
inline constexpr ProjectWindow kEconomic = ProjectWindow::Economic;
inline constexpr ProjectWindow kDeepWell = ProjectWindow::DeepWell;

// The banner and the economic window's frames, button row and height by system type.
void SystemLayout(FillBuilder& fill, std::int16_t systemType);

// "$" or "R".
[[nodiscard]] std::string CurrencySymbol(std::int16_t currencyDollar);

// "1 year", "20 years".
[[nodiscard]] std::string PeriodCaption(int years);

// The existing-valve option, caption and unit list, then the unit's index.
void ExistingValveUnits(FillBuilder& fill, bool asDiameter, int unit);

// frmGeneral's file label: the state's GeneralFileLabel.
void FileLabel(FillBuilder& fill, const ProjectState& s);

// The general window from the file label (the state's) to the filling velocity, then the
// profile window's units and the existing-valve units, in the order the windows take them.
// The date box shows the stored date text; where it holds no date a change begins from today.
void GeneralDataAndUnits(FillBuilder& fill, const ProjectState& s, const text::Date& today,
                         bool valveSizeAsDiameter);

}  // namespace qkiro::pipeline_fill
