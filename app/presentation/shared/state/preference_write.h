#pragma once

#include <QString>
#include <QVariant>

namespace hm {

// Writes one preference (an invalid value removes the key) and waits for the file; throws StoreError when
// it could not be written, so callers publish only what was stored.
void writePreference(const QString& key, const QVariant& value);

}  // namespace hm
