#include "core/model/general_form.h"

namespace qkiro {

std::vector<std::string> FluidTypeItems() { return {" Water", " Sewage"}; }

std::vector<std::string> PipeMaterialItems() {
  return {"HDPE",      "LDPE",         "uPVC",      "Fibre Cement", "GRP",           "Rubber lined",
          "New steel", "Ductile iron", "Cast iron", "Medium steel", "Corroded steel"};
}

}  // namespace qkiro
