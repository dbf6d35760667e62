/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they stay in the global
 * namespace beside the Qt types.
 */
#pragma once
// Readable GoogleTest output for the Qt values the app tests compare.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// Written as UTF-8; the quotes make an empty text show as "".
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* os) {
  *os << "QPoint(" << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QSize& size, std::ostream* os) {
  *os << "QSize(" << size.width() << ", " << size.height() << ')';
}

// The last two numbers are sizes, not the bottom-right corner.
inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height()
      << ')';
}
