#include "presentation/shared/state/preference_write.h"

#include "core/storage/preferences.h"
#include "core/storage/store_error.h"

namespace hm {

void writePreference(const QString& key, const QVariant& value) {
    auto prefs = Preferences::instance();
    if (value.isValid())
        prefs->setValue(key, value);
    else
        prefs->remove(key);
    if (!prefs->sync()) throw StoreError(QStringLiteral("The preferences could not be written"));
}

}  // namespace hm
