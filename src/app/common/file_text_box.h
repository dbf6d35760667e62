#pragma once
// Text boxes whose text goes into a fixed-width field of a project file take what the field
// keeps: no more characters than its width, and only characters its single-byte code page
// holds. A character it cannot hold is not taken, whether typed, pasted or dropped, and gives
// the box's refusal signal naming what it takes; a longer text pasted in is cut at the width, as
// it would be kept.

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QString;
class QValidator;

namespace qkiro {

class RefusedKeySignal;

void KeepFileText(QLineEdit& box, int width, RefusedKeySignal& refused);
// The validator that drops what the code page cannot hold, for a box that changes its limit
// as it moves (the grid's cell editor, over the description columns only).
[[nodiscard]] QValidator* FileTextValidator(QObject* parent);
// The same for a description: line breaks and tabs are taken too, one character each.
void KeepFileText(QPlainTextEdit& box, int width, RefusedKeySignal& refused);

// A description box's text, given and taken as its field holds it: the text comes back as it
// went in, line ends (CR LF, LF or CR) and no-break spaces alike, while the user has not changed
// it; a changed text keeps its no-break spaces and ends its lines as the text given did.
void SetFileText(QPlainTextEdit& box, const QString& text);
[[nodiscard]] QString FileText(const QPlainTextEdit& box);

}  // namespace qkiro
