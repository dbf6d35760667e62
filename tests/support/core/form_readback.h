#pragma once
// What the three data windows of a pipeline project hold after a fill: each step applied as
// the window would take it, then every control read back into the window snapshots.

#include "core/deepwell/deep_well_form.h"
#include "core/model/form_fill.h"
#include "core/model/pipeline_project.h"

namespace qkiro::testing {

// Applies the steps in order onto `forms` (text boxes, list indexes, scroll values, the date,
// option buttons, the file label and the profile grid's data rows); steps for other windows
// and controls change nothing. Choosing an option button clears the others of its group.
void ApplyFillToForms(const FormFill& fill, PipelineForms& forms);

// The snapshots of freshly loaded windows after the fill.
[[nodiscard]] PipelineForms FormsFromFill(const FormFill& fill);

// The deep-well window after the fill's steps for it, applied onto `form`: the texts, the list
// indexes, the date and the file label.
[[nodiscard]] DeepWellFormData ApplyDeepWellFill(const FormFill& fill, DeepWellFormData form = {});

}  // namespace qkiro::testing
