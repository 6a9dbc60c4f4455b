#pragma once

#include <QColor>
#include <QString>

namespace hm {

// A colour text of the PDF settings as a colour: "#4A7C59" and "4A7C59" are opaque, eight digits carry
// their first two as alpha ("#80FF0000" is half-transparent red) and "#RGB" is read as "#RRGGBB". A text
// that is not hexadecimal (or is empty) gives `fallback` and is logged, so one mistyped setting never
// stops a document from being made.
QColor hexToPdfColor(const QString& hex, const QColor& fallback);

}  // namespace hm
