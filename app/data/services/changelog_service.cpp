#include "data/services/changelog_service.h"

#include <QFile>
#include <stdexcept>

#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {

ChangelogService::ChangelogService(AssetLoader loader) : loader_(std::move(loader)) {}

QString& ChangelogService::assetsFolder() {
    static QString folder = QStringLiteral("assets");
    return folder;
}

QString ChangelogService::defaultAssetPath() {
    return assetsFolder() + QStringLiteral("/changelog.json");
}

ChangelogService::AssetLoader ChangelogService::fileLoader(const QString& path) {
    return [path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read " + path + ": " + file.errorString()).toStdString());
        return file.readAll();
    };
}

QCoro::Task<std::vector<ChangelogEntry>> ChangelogService::loadEntries() {
    if (entries_) co_return *entries_;
    try {
        const QByteArray text = loader_();
        const Json document = Json::parse(text.constData(), text.constData() + text.size());
        entries_ = JsonReader(document).listOf<ChangelogEntry>("entries");
        co_return *entries_;
    } catch (const std::exception&) {
        co_return std::vector<ChangelogEntry>{};
    }
}

}  // namespace hm
