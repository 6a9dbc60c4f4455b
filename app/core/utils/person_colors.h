#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace hm {

// A distinct, stable colour (ARGB) per person on shared views: the same set of names gets the same colours in
// any order; the first ten distinct names never share a colour.
QHash<QString, quint32> personColors(const QStringList& names);

}  // namespace hm
