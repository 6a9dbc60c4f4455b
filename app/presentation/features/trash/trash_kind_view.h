#pragma once

#include <QString>

#include "data/models/crm/trash_item.h"

class QDateTime;

namespace hm {

// How one kind of deleted record is shown: its tab label and the icon of an item without a picture.
QString trashKindLabel(TrashEntityType type);
char16_t trashKindIcon(TrashEntityType type);

// The time since a deletion in the interface language ("en", "pt_BR" or "es"), e.g. "3 hours ago".
QString trashTimeAgo(const QDateTime& when, const QDateTime& now, const QString& language);

}  // namespace hm
