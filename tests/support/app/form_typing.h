#pragma once
// A text written into a control of a project window as a user edit would write it: the
// control's change reaction runs.

#include <gtest/gtest.h>

#include <string>

#include "app/common/project_form.h"
#include "core/model/form_fill.h"

namespace qkiro::testing {

inline void TypeInto(ProjectForm& form, ProjectWindow window, const char* control,
                     const std::string& text) {
  FillStep step;
  step.window = window;
  step.control = control;
  step.action = FillAction::Text;
  step.text = text;
  EXPECT_TRUE(form.ApplyFillStep(step)) << control;
}

}  // namespace qkiro::testing
