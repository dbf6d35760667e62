#pragma once
// Pieces the fills of a new and an opened pipeline project share.

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/form_fill.h"
#include "core/model/project_state.h"
#include "core/text/short_date.h"

namespace qkiro::pipeline_fill {

inline constexpr const char* kMain = "MDIProject";
inline constexpr const char* kGeneral = "frmGeneral";
inline constexpr const char* kProfile = "frmProfile";
inline constexpr const char* kEconomic = "frmPG";
inline constexpr const char* kDeepWell = "frmDeepWell";

// The banner and the economic window's frames, button row and height by system type.
void SystemLayout(FillBuilder& fill, std::int16_t systemType);

// "$" or "R".
[[nodiscard]] std::string CurrencySymbol(std::int16_t currencyDollar);

// "1 year", "20 years".
[[nodiscard]] std::string PeriodCaption(int years);

// The existing-valve option, caption and unit list, then the unit's index.
void ExistingValveUnits(FillBuilder& fill, bool asDiameter, int unit);

// The general window from the file label to the filling velocity, then the profile window's
// units and the existing-valve units, in the order the windows take them. Without a date the
// date box is not written.
void GeneralDataAndUnits(FillBuilder& fill, const ProjectState& s, const std::string& fileLabel,
                         const std::optional<text::Date>& date, bool valveSizeAsDiameter);

}  // namespace qkiro::pipeline_fill
