#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "data/models/changelog_entry.h"

namespace hm {

// Reads the program's own changelog asset ("changelog.json" among the shipped assets) for the changelog
// screen. A failed load gives an empty list and is tried again on the next call.
class ChangelogService {
public:
    // Gives the asset's text; throws when it cannot be read.
    using AssetLoader = std::function<QByteArray()>;

    explicit ChangelogService(AssetLoader loader = fileLoader(defaultAssetPath()));

    QCoro::Task<std::vector<ChangelogEntry>> loadEntries();

    static AssetLoader fileLoader(const QString& path);
    // The shipped assets folder's "changelog.json"; the application sets the folder at start.
    static QString& assetsFolder();
    static QString defaultAssetPath();

private:
    std::optional<std::vector<ChangelogEntry>> readEntries() const;

    AssetLoader loader_;
    std::optional<std::vector<ChangelogEntry>> entries_;
};

}  // namespace hm
