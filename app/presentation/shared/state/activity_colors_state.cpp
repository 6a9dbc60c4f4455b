#include "presentation/shared/state/activity_colors_state.h"

#include <exception>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "data/json/enum_table.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/common/selectors/activity_type_label.h"
#include "presentation/shared/state/company_settings_source.h"

namespace hm {

namespace {

CompanyActivityTypesNotifier::Loader& installedLoader() {
    static CompanyActivityTypesNotifier::Loader loader;
    return loader;
}

QString builtInIcon(ScheduledActivityType type) {
    const std::string_view icon = activityTypeLook(type).icon;
    return QString::fromLatin1(icon.data(), qsizetype(icon.size()));
}

}  // namespace

QCoro::Task<ActivityColorSettings> ActivityColorsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return ActivityColorSettings();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    std::exception_ptr failure;
    try {
        ActivityColorSettings settings = co_await repository->getActivityColorSettings(*companyId);
        co_return settings;
    } catch (...) {
        failure = std::current_exception();
    }
    debugPrint(QStringLiteral("🎨 ActivityColors: ERROR fetching: ") + friendlyErrorMessage(failure));
    std::rethrow_exception(failure);
    co_return ActivityColorSettings();
}

QCoro::Task<std::optional<QString>> ActivityColorsNotifier::saveColors(std::map<QString, QString> changes) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return std::nullopt;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    const ActivityColorSettings before =
        state().valueOrNull() && !state().hasError() ? *state().valueOrNull() : ActivityColorSettings();
    ActivityColorSettings next = before;
    for (const auto& [name, color] : changes) next.colors[name] = color;
    // Every calendar repaints in the new colours before the backend has answered.
    setData(next);
    std::exception_ptr failure;
    try {
        ActivityColorSettings saved = co_await repository->updateActivityColorSettings(*companyId, next);
        if (attached()) setData(std::move(saved));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return std::nullopt;
    if (attached()) setData(before);
    co_return friendlyErrorMessage(failure);
}

QCoro::Task<QList<CompanyActivityType>> CompanyActivityTypesNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    Loader loader = installedLoader();
    if (!companyId || !loader) co_return QList<CompanyActivityType>();
    QList<CompanyActivityType> types = co_await loader(*companyId);
    co_return types;
}

void CompanyActivityTypesNotifier::setLoader(Loader loader) {
    installedLoader() = std::move(loader);
}

const state::AsyncNotifierProvider<ActivityColorsNotifier> activityColorsProvider(state::ProviderOptions{
    QStringLiteral("activityColorsProvider"), true});
const state::AsyncNotifierProvider<CompanyActivityTypesNotifier> companyActivityTypesProvider(
    state::ProviderOptions{QStringLiteral("companyActivityTypesProvider"), true});

const state::Provider<ActivityTypeColors> activityTypeColorsProvider(
    [](state::Ref& ref) {
        const state::AsyncValue<ActivityColorSettings> held = ref.watch(activityColorsProvider);
        const ActivityColorSettings settings =
            held.valueOrNull() && !held.hasError() ? *held.valueOrNull() : ActivityColorSettings();
        ActivityTypeColors colors;
        for (const ScheduledActivityType type : systemActivityTypes())
            colors[type] = QColor::fromRgba(settings.colorOf(type));
        return colors;
    },
    state::ProviderOptions{QStringLiteral("activityTypeColorsProvider"), true});

const state::Provider<CustomActivityTypesByKey> customActivityTypesByKeyProvider(
    [](state::Ref& ref) {
        const state::AsyncValue<QList<CompanyActivityType>> held = ref.watch(companyActivityTypesProvider);
        CustomActivityTypesByKey byKey;
        if (held.valueOrNull() && !held.hasError() && !held.isLoading())
            for (const CompanyActivityType& type : *held.valueOrNull()) byKey[type.key] = type;
        return byKey;
    },
    state::ProviderOptions{QStringLiteral("customActivityTypesByKeyProvider"), true});

const state::Provider<QList<CompanyActivityType>> activeCompanyActivityTypesProvider(
    [](state::Ref& ref) {
        const state::AsyncValue<QList<CompanyActivityType>> held = ref.watch(companyActivityTypesProvider);
        QList<CompanyActivityType> active;
        if (held.valueOrNull() && !held.hasError() && !held.isLoading())
            for (const CompanyActivityType& type : *held.valueOrNull())
                if (type.isActive) active.append(type);
        return active;
    },
    state::ProviderOptions{QStringLiteral("activeCompanyActivityTypesProvider"), true});

namespace activity_look {

QColor activityColor(state::ProviderContainer& container, ScheduledActivityType type) {
    const ActivityTypeColors colors = container.read(activityTypeColorsProvider);
    const auto found = colors.find(type);
    return found != colors.end() ? found->second : QColor::fromRgba(activityTypeLook(type).color);
}

std::optional<CompanyActivityType> customActivityTypeFor(state::ProviderContainer& container,
                                                         ScheduledActivityType type,
                                                         const std::optional<QString>& key) {
    if (type != ScheduledActivityType::custom || !key) return std::nullopt;
    const CustomActivityTypesByKey byKey = container.read(customActivityTypesByKeyProvider);
    const auto found = byKey.find(*key);
    if (found == byKey.end()) return std::nullopt;
    return found->second;
}

QColor activityColorFor(state::ProviderContainer& container, ScheduledActivityType type,
                        const std::optional<QString>& key) {
    if (const auto custom = customActivityTypeFor(container, type, key))
        return QColor::fromRgba(custom->color());
    return activityColor(container, type);
}

QString activityIconFor(state::ProviderContainer& container, ScheduledActivityType type,
                        const std::optional<QString>& key) {
    if (const auto custom = customActivityTypeFor(container, type, key)) return custom->icon();
    return builtInIcon(type);
}

QString activityTypeLabelFor(state::ProviderContainer& container, ScheduledActivityType type,
                             const std::optional<QString>& key) {
    if (const auto custom = customActivityTypeFor(container, type, key)) return custom->name;
    return activityTypeLabel(type);
}

QColor scheduledActivityColor(state::ProviderContainer& container, const ScheduledActivity& activity) {
    return activityColorFor(container, activity.type, activity.typeKey);
}

QString scheduledActivityIcon(state::ProviderContainer& container, const ScheduledActivity& activity) {
    return activityIconFor(container, activity.type, activity.typeKey);
}

QString scheduledActivityTypeLabel(state::ProviderContainer& container, const ScheduledActivity& activity) {
    return activityTypeLabelFor(container, activity.type, activity.typeKey);
}

ActivityTypeChrome activityTypeChromeForKey(state::ProviderContainer& container, const QString& key) {
    if (const auto custom = customActivityTypeFor(container, ScheduledActivityType::custom, key))
        return {QColor::fromRgba(custom->color()), custom->icon(), custom->name};
    for (const ScheduledActivityType type : systemActivityTypes()) {
        if (enumNameText(type) == key)
            return {activityColor(container, type), builtInIcon(type), activityTypeLabel(type)};
    }
    return {QColor::fromRgba(kUnknownTypeColor), QStringLiteral("event"), key};
}

}  // namespace activity_look

}  // namespace hm
