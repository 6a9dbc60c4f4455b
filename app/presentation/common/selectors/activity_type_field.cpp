#include "presentation/common/selectors/activity_type_field.h"

#include <QPointer>
#include <QVBoxLayout>

#include "data/json/enum_table.h"
#include "data/models/scheduling/scheduled_activity_type.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/activity_type_label.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

constexpr QRgb kUnknownTypeColor = 0xFF607D8B;

DropdownItem entry(const QString& key, QColor color, const QString& iconName, const QString& label) {
    DropdownItem item;
    item.value = key;
    item.text = label;
    item.icon = getIconFromName(iconName, 18, color);
    return item;
}

}  // namespace

QList<DropdownItem> ActivityTypeField::entries(const QString& current,
                                               const std::optional<QList<CompanyActivityType>>& customTypes,
                                               const ActivityColorSettings& colors) {
    QList<DropdownItem> items;
    QStringList keys;
    if (customTypes) {
        for (const CompanyActivityType& type : *customTypes) {
            items << entry(type.key, QColor::fromRgba(type.color()), type.icon(), type.name);
            keys << type.key;
        }
    }
    for (const ScheduledActivityType type : systemActivityTypes()) {
        const QString name = enumNameText(type);
        const ActivityTypeLook look = activityTypeLook(type);
        items << entry(name, QColor::fromRgba(colors.colorOf(type)),
                       QString::fromLatin1(look.icon.data(), qsizetype(look.icon.size())),
                       activityTypeLabel(type));
        keys << name;
    }
    // A key that is neither (a deactivated company type, say) still gets an entry, in the calendar's grey
    // look with the key as its label.
    if (!keys.contains(current))
        items << entry(current, QColor::fromRgba(kUnknownTypeColor), QStringLiteral("event"), current);
    return items;
}

ActivityTypeField::ActivityTypeField(ActivityTypeFieldOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("ActivityTypeField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    AppDropdownFieldOptions o;
    o.value = options_.activityType;
    o.label = options_.label;
    o.items = entries(options_.activityType, customTypes_, options_.colors);
    // A choice of none is never passed on: an activity always has a type.
    o.onChanged = [this](const QVariant& value) {
        if (!value.isNull() && options_.onChanged) options_.onChanged(value.toString());
    };
    dropdown_ = new AppDropdownField(std::move(o), this);
    column->addWidget(dropdown_);
    if (options_.loadCustomTypes) {
        QPointer<ActivityTypeField> self(this);
        options_.loadCustomTypes([self](ActivityTypeFieldOptions::TypesState state) {
            // The last list that arrived stays; a failure without one leaves the built-in types alone.
            if (!self || !state.hasValue()) return;
            self->customTypes_ = *state.valueOrNull();
            self->rebuild();
        });
    }
}

void ActivityTypeField::setActivityType(const QString& key) {
    options_.activityType = key;
    rebuild();
}

void ActivityTypeField::rebuild() {
    dropdown_->setItems(entries(options_.activityType, customTypes_, options_.colors));
    dropdown_->setValue(options_.activityType);
}

}  // namespace hm
