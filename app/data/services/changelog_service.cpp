#include "data/services/changelog_service.h"

#include <QFile>
#include <stdexcept>

#include "core/network/untrusted_json.h"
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

// The whole read outside the coroutine, so a failure never unwinds through a suspended frame.
std::optional<std::vector<ChangelogEntry>> ChangelogService::readEntries() const {
    try {
        const QByteArray text = loader_();
        Json document;
        if (readUntrustedJson(std::string_view(text.constData(), size_t(text.size())), &document) !=
            JsonRead::Ok)
            return std::nullopt;
        return JsonReader(document).listOf<ChangelogEntry>("entries");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QCoro::Task<std::vector<ChangelogEntry>> ChangelogService::loadEntries() {
    if (!entries_) entries_ = readEntries();
    // A named copy: GCC 12 loses the value of a co_return operand that names a member.
    std::vector<ChangelogEntry> entries = entries_.value_or(std::vector<ChangelogEntry>{});
    co_return entries;
}

}  // namespace hm
