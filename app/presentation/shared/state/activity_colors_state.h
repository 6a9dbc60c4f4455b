#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/provider.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/company_activity_type.h"
#include "data/models/scheduling/scheduled_activity_type.h"

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// The company's colour per built-in activity type; no colours without a company.
class ActivityColorsNotifier : public state::AsyncNotifier<ActivityColorSettings> {
public:
    QCoro::Task<ActivityColorSettings> build(state::Ref& ref) override;
    // Shows the new colours at once and sends them; refused, the previous colours come back and the
    // failure's text is handed back (none on success or without a company). Never throws.
    QCoro::Task<std::optional<QString>> saveColors(std::map<QString, QString> changes);
};

// The company's own activity types. The scheduling settings area installs how they are loaded; until it
// does, a company has none.
class CompanyActivityTypesNotifier : public state::AsyncNotifier<QList<CompanyActivityType>> {
public:
    using Loader = std::function<QCoro::Task<QList<CompanyActivityType>>(QString companyId)>;
    QCoro::Task<QList<CompanyActivityType>> build(state::Ref& ref) override;
    static void setLoader(Loader loader);
};

using ActivityTypeColors = std::map<ScheduledActivityType, QColor>;
using CustomActivityTypesByKey = std::map<QString, CompanyActivityType>;

extern const state::AsyncNotifierProvider<ActivityColorsNotifier> activityColorsProvider;
extern const state::AsyncNotifierProvider<CompanyActivityTypesNotifier> companyActivityTypesProvider;
// Every built-in type's effective colour; the type's own colour while the company's are loading or failed.
extern const state::Provider<ActivityTypeColors> activityTypeColorsProvider;
// The company's custom types that are in use, in the company's order; none while they load or failed.
extern const state::Provider<QList<CompanyActivityType>> activeCompanyActivityTypesProvider;
// The company's custom types by key; a later type with the same key wins.
extern const state::Provider<CustomActivityTypesByKey> customActivityTypesByKeyProvider;

// The colour, icon name and label of an activity type as every screen paints it. Screens that keep them on
// show listen to activityTypeColorsProvider and customActivityTypesByKeyProvider to repaint.
struct ActivityTypeChrome {
    QColor color;
    QString icon;
    QString label;
};

namespace activity_look {

inline constexpr QRgb kUnknownTypeColor = 0xFF607D8B;

QColor activityColor(state::ProviderContainer& container, ScheduledActivityType type);
std::optional<CompanyActivityType> customActivityTypeFor(state::ProviderContainer& container,
                                                         ScheduledActivityType type,
                                                         const std::optional<QString>& key);
QColor activityColorFor(state::ProviderContainer& container, ScheduledActivityType type,
                        const std::optional<QString>& key);
QString activityIconFor(state::ProviderContainer& container, ScheduledActivityType type,
                        const std::optional<QString>& key);
QString activityTypeLabelFor(state::ProviderContainer& container, ScheduledActivityType type,
                             const std::optional<QString>& key);
QColor scheduledActivityColor(state::ProviderContainer& container, const ScheduledActivity& activity);
QString scheduledActivityIcon(state::ProviderContainer& container, const ScheduledActivity& activity);
QString scheduledActivityTypeLabel(state::ProviderContainer& container, const ScheduledActivity& activity);
// For a key that may name a custom or a built-in type; grey, "event" and the key itself for neither.
ActivityTypeChrome activityTypeChromeForKey(state::ProviderContainer& container, const QString& key);

}  // namespace activity_look

}  // namespace hm
