#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/state/async_value.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/company_activity_type.h"
#include "presentation/common/forms/dropdown_item.h"

namespace hm {

class AppDropdownField;

struct ActivityTypeFieldOptions {
    QString activityType;  // key of the current type: a company type's key or a built-in name
    std::function<void(const QString& key)> onChanged;
    QString label;  // none: an outlined box without label
    // The company's colours of the built-in types.
    ActivityColorSettings colors;
    using TypesState = state::AsyncValue<QList<CompanyActivityType>>;
    // The company's active custom types; publishes each state as it changes. Absent: built-in types only.
    std::function<void(std::function<void(TypesState)> publish)> loadCustomTypes;
};

// The dropdown with which an activity gets its type. Every entry carries the type's colour, icon and label
// as the calendar shows them, so a type looks the same everywhere.
class ActivityTypeField : public QWidget {
    Q_OBJECT
public:
    explicit ActivityTypeField(ActivityTypeFieldOptions options, QWidget* parent = nullptr);

    void setActivityType(const QString& key);
    AppDropdownField* dropdown() const { return dropdown_; }

    // The entries for `current`: the custom types, then the thirteen built-in types, then `current` when it
    // is neither (a type that was deactivated keeps an entry of its own).
    static QList<DropdownItem> entries(const QString& current,
                                       const std::optional<QList<CompanyActivityType>>& customTypes,
                                       const ActivityColorSettings& colors);

private:
    void rebuild();

    ActivityTypeFieldOptions options_;
    std::optional<QList<CompanyActivityType>> customTypes_;
    AppDropdownField* dropdown_ = nullptr;
};

}  // namespace hm
