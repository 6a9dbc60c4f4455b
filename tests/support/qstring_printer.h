#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest print QString values as readable UTF-8 in failure messages instead of byte dumps.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
