#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace hm {

// A colour text of the backend ("#4A7C59", "4A7C59") as a fully opaque ARGB number: the first "#" is
// removed wherever it stands, "FF" is put in front and the rest is read as base-16 digits. Nothing is
// expanded or checked beyond that, so eight digits give a number above 32 bits ("#80FF0000" gives
// 0xFF80FF0000) and an empty text gives 0xFF. Absent when a character is not a hexadecimal digit.
std::optional<qint64> opaqueArgbFromHexText(const QString& hex);

}  // namespace hm
