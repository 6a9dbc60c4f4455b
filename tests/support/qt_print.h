#pragma once

// Readable GoogleTest failure output for Qt text values.
#include <QStringList>
#include <ostream>

#include "support/qstring_printer.h"

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i) *out << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *out << '}';
}
