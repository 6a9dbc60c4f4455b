#include "presentation/features/project_detail/project_detail_preferences.h"

#include <QStringList>
#include <QTimer>
#include <memory>

#include "core/log/debug_console.h"
#include "core/storage/preferences.h"
#include "core/storage/store_error.h"
#include "presentation/shared/state/preference_write.h"

namespace hm {
namespace {

QList<ProjectDetailCardId> cardsFromStoredNames(const QString& stored) {
    QList<ProjectDetailCardId> cards;
    for (const QString& part : stored.split(QLatin1Char(',')))
        if (const auto id = projectDetailCardFromName(part)) cards << *id;
    return cards;
}

// A store that cannot be written keeps the published choice for this run; the page must not fail for it.
void writeCardPreference(const char* key, const QVariant& value) {
    try {
        writePreference(QString::fromLatin1(key), value);
    } catch (const StoreError& error) {
        debugPrint(QStringLiteral("Job page card preferences not stored: ") + error.message());
    }
}

}  // namespace

QList<ProjectDetailCardId> parseHiddenProjectCards(const QString& stored) {
    QList<ProjectDetailCardId> hidden;
    if (stored.isEmpty()) return hidden;
    for (ProjectDetailCardId id : cardsFromStoredNames(stored))
        if (!hidden.contains(id)) hidden << id;
    return hidden;
}

std::optional<QList<ProjectDetailCardId>> parseProjectCardOrder(const QString& stored) {
    if (stored.isEmpty()) return std::nullopt;
    QList<ProjectDetailCardId> order = cardsFromStoredNames(stored);
    for (ProjectDetailCardId id : allProjectDetailCards())
        if (!order.contains(id)) order << id;
    return order;
}

QString joinProjectCardNames(const QList<ProjectDetailCardId>& cards) {
    QStringList names;
    for (ProjectDetailCardId id : cards) names << projectDetailCardName(id);
    return names.join(QLatin1Char(','));
}

QList<ProjectDetailCardId> reorderedProjectCards(const std::optional<QList<ProjectDetailCardId>>& order,
                                                 int oldIndex, int newIndex,
                                                 const QList<ProjectDetailCardId>& listed) {
    QList<ProjectDetailCardId> full = order.value_or(allProjectDetailCards());
    if (oldIndex < 0 || oldIndex >= listed.size() || newIndex < 0 || newIndex > listed.size()) return full;
    const ProjectDetailCardId moved = listed[oldIndex];
    if (newIndex < listed.size() && listed[newIndex] == moved) return full;
    full.removeAll(moved);
    if (newIndex == listed.size()) {
        // After the last listed card other than the moved one; with none, at the very end.
        for (int i = static_cast<int>(listed.size()) - 1; i >= 0; --i) {
            if (listed[i] == moved) continue;
            full.insert(full.indexOf(listed[i]) + 1, moved);
            return full;
        }
        full << moved;
        return full;
    }
    full.insert(full.indexOf(listed[newIndex]), moved);
    return full;
}

const state::NotifierProvider<ProjectDetailPreferencesNotifier> projectDetailPreferencesProvider(
    state::ProviderOptions{QStringLiteral("projectDetailPreferencesProvider"), false});

ProjectDetailPrefs ProjectDetailPreferencesNotifier::build(state::Ref& ref) {
    auto alive = std::make_shared<bool>(true);
    ref.onDispose([alive] { *alive = false; });
    QTimer::singleShot(0, [this, alive] {
        if (*alive) load();
    });
    return ProjectDetailPrefs{};
}

void ProjectDetailPreferencesNotifier::load() {
    try {
        auto prefs = Preferences::instance();
        ProjectDetailPrefs loaded;
        loaded.hidden = parseHiddenProjectCards(prefs->value(QString::fromLatin1(kHiddenKey)).toString());
        loaded.order = parseProjectCardOrder(prefs->value(QString::fromLatin1(kOrderKey)).toString());
        setState(loaded);
    } catch (const StoreError& error) {
        debugPrint(QStringLiteral("Job page card preferences unreadable: ") + error.message());
    }
}

void ProjectDetailPreferencesNotifier::toggle(ProjectDetailCardId id) {
    ProjectDetailPrefs next = state();
    if (next.hidden.contains(id))
        next.hidden.removeAll(id);
    else
        next.hidden << id;
    setState(next);
    writeCardPreference(kHiddenKey, joinProjectCardNames(next.hidden));
}

void ProjectDetailPreferencesNotifier::reorder(int oldIndex, int newIndex,
                                               const QList<ProjectDetailCardId>& listed) {
    ProjectDetailPrefs next = state();
    next.order = reorderedProjectCards(next.order, oldIndex, newIndex, listed);
    setState(next);
    writeCardPreference(kOrderKey, joinProjectCardNames(*next.order));
}

void ProjectDetailPreferencesNotifier::reset() {
    setState(ProjectDetailPrefs{});
    writeCardPreference(kHiddenKey, QVariant());
    writeCardPreference(kOrderKey, QVariant());
}

}  // namespace hm
