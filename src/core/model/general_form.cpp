/*
 * Supplies the entries of two general-data lists and turns the window's texts into the fixed-width
 * fields of the project state.
 */
#include "core/model/general_form.h"

#include "core/model/project_state.h"
#include "core/text/fixed_text.h"

namespace qkiro {

std::vector<std::string> FluidTypeItems() { return {" Water", " Sewage"}; }

std::vector<std::string> PipeMaterialItems() {
  return {"HDPE",      "LDPE",         "uPVC",      "Fibre Cement", "GRP",           "Rubber lined",
          "New steel", "Ductile iron", "Cast iron", "Medium steel", "Corroded steel"};
}

std::string DateFieldText(const text::Date& date, const std::optional<std::string>& held) {
  return text::FixedWidth(held ? *held : text::ShortDateText(date), ProjectDateWidth);
}

void CopyProjectTexts(const GeneralFormData& g, ProjectState& s) {
  // Trimming comes before the fixed width, so surrounding blanks do not use up the field; the date
  // skips the trim, so a held text keeps its own blanks.
  s.ProjectName = text::FixedWidth(text::Trim(g.txtProject), ProjectNameWidth);
  s.Designer = text::FixedWidth(text::Trim(g.txtDesigner), DesignerWidth);
  s.ProjectDate = DateFieldText(g.dtpDate, g.dtpDateHeld);
  s.ProjectDescription = text::FixedWidth(text::Trim(g.txtDescription), DescriptionWidth);
}

}  // namespace qkiro
