#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "data/models/project/project.h"

namespace hm {

// A priority's name in the user's language.
QString projectPriorityText(ProjectPriority priority);
// The job table's default columns, in order.
QStringList defaultProjectTableColumns();
// The header of a column key; an unknown key is its own header.
QString projectColumnLabel(const QString& key);
// The text a cell shows; "***" for money the user may not see, "—" for nothing.
QString projectColumnText(const QString& key, const Project& project, bool moneyVisible);
// What a column sorts by: texts lower-cased with U+FFFF for none, numbers, and dates with year 9999 for
// none, so missing values go last in ascending order.
QVariant projectColumnSortValue(const QString& key, const Project& project);
// Negative, zero or positive as a sorts before, with or after b.
int compareProjectColumnValues(const QVariant& a, const QVariant& b);
// Day, month and year without leading zeros ("9/12/2025"); "—" for none.
QString projectTableDate(const std::optional<DateTime>& date);

}  // namespace hm
