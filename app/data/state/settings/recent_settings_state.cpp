#include "data/state/settings/recent_settings_state.h"

#include <QVariant>
#include <algorithm>
#include <vector>

#include "core/storage/preferences.h"

namespace hm {

namespace {

QStringList storedList(const Preferences& prefs, const char* key) {
    return prefs.value(QString::fromLatin1(key)).toStringList();
}

}  // namespace

QCoro::Task<QStringList> RecentSettings::build(state::Ref&) {
    co_return storedList(*Preferences::instance(), kRoutesKey);
}

QCoro::Task<> RecentSettings::record(QString route) {
    if (route.isEmpty()) co_return;
    std::shared_ptr<Preferences> prefs = Preferences::instance();
    if (!attached()) co_return;

    QStringList routes{route};
    for (const QString& stored : storedList(*prefs, kRoutesKey))
        if (stored != route) routes.append(stored);
    if (routes.size() > kMaxEntries) routes = routes.first(kMaxEntries);

    // Counts in the order they were read; an entry whose route or number cannot be read is dropped.
    std::vector<std::pair<QString, qint64>> counts;
    for (const QString& entry : storedList(*prefs, kCountsKey)) {
        const qsizetype bar = entry.lastIndexOf(QLatin1Char('|'));
        if (bar <= 0) continue;
        bool ok = false;
        const qint64 count = entry.mid(bar + 1).toLongLong(&ok);
        if (!ok) continue;
        counts.emplace_back(entry.left(bar), count);
    }
    auto it =
        std::find_if(counts.begin(), counts.end(), [&route](const auto& c) { return c.first == route; });
    if (it == counts.end()) {
        counts.emplace_back(route, 1);
    } else {
        ++it->second;
    }
    QStringList written;
    for (const auto& [name, count] : counts)
        if (routes.contains(name)) written.append(name + QLatin1Char('|') + QString::number(count));

    prefs->setValue(QString::fromLatin1(kRoutesKey), routes);
    prefs->setValue(QString::fromLatin1(kCountsKey), written);
    prefs->sync();
    if (attached()) setData(routes);
}

QCoro::Task<> RecentSettings::clear() {
    std::shared_ptr<Preferences> prefs = Preferences::instance();
    prefs->remove(QString::fromLatin1(kRoutesKey));
    prefs->remove(QString::fromLatin1(kCountsKey));
    prefs->sync();
    if (attached()) setData(QStringList());
    co_return;
}

const state::AsyncNotifierProvider<RecentSettings> recentSettingsProvider(state::ProviderOptions{
    QStringLiteral("recentSettingsProvider"), true});

}  // namespace hm
