/*
 * Reads both separators anew on each call, so it follows a changed default locale.
 */
#include "app/common/desktop_number_format.h"

#include <QLocale>

namespace qkiro {

text::NumberFormat DesktopNumberFormat() {
  const QLocale desktop;
  return {desktop.decimalPoint().toStdString(), desktop.groupSeparator().toStdString()};
}

}  // namespace qkiro
