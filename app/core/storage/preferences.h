#pragma once

#include <QCoro/QCoroTask>
#include <QSettings>
#include <QVariant>
#include <chrono>
#include <memory>

namespace hm {

// The preferences store: one INI file in the application-support folder, shared by the whole process.
class Preferences {
public:
    // The shared store. Callers on the start path pass their own short limit; a store that cannot be read
    // in time or at all throws StoreError.
    static QCoro::Task<std::shared_ptr<Preferences>> open(std::chrono::milliseconds limit);
    // The shared store without waiting (opens it on first use); throws StoreError when it cannot be read.
    static std::shared_ptr<Preferences> instance();
    // Forgets the shared store so the next open reads the current app-support folder (tests).
    static void resetForTesting();

    explicit Preferences(const QString& path);

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    bool contains(const QString& key) const;
    QStringList keys() const;
    // Writes pending changes to disk; false when the file could not be written.
    bool sync();

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace hm
