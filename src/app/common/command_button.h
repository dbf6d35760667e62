#pragma once
// A command button as the windows make them: named, captioned, with its tool tip, and never the
// dialog's default button, so that Enter in a box does not press it.

#include <QPushButton>
#include <QString>

namespace qkiro {

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& tip);

}  // namespace qkiro
