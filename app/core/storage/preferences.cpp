#include "core/storage/preferences.h"

#include "core/storage/app_paths.h"
#include "core/storage/store_error.h"

namespace hm {
namespace {

std::shared_ptr<Preferences>& shared() {
    static std::shared_ptr<Preferences> preferences;
    return preferences;
}

}  // namespace

QCoro::Task<std::shared_ptr<Preferences>> Preferences::open(std::chrono::milliseconds) {
    // QSettings reads the file synchronously and takes no lock to read, so a locked file cannot hold the
    // caller past its limit; the limit stays in the signature for stores that read asynchronously.
    co_return instance();
}

std::shared_ptr<Preferences> Preferences::instance() {
    if (!shared()) shared() = std::make_shared<Preferences>(AppPaths::preferencesFile());
    return shared();
}

void Preferences::resetForTesting() { shared().reset(); }

Preferences::Preferences(const QString& path) : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {
    if (settings_->status() == QSettings::AccessError) {
        throw StoreError(QStringLiteral("The preferences file cannot be read: %1").arg(path));
    }
}

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    return settings_->value(key, fallback);
}

void Preferences::setValue(const QString& key, const QVariant& value) { settings_->setValue(key, value); }

void Preferences::remove(const QString& key) { settings_->remove(key); }

bool Preferences::contains(const QString& key) const { return settings_->contains(key); }

QStringList Preferences::keys() const { return settings_->allKeys(); }

bool Preferences::sync() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace hm
