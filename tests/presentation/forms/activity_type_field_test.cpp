#include <gtest/gtest.h>

#include <QStringList>

#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/selectors/activity_type_field.h"
#include "support/qt_print.h"

namespace hm {
namespace {

const QStringList kBuiltIn{"template", "fabrication", "layout",      "install",     "invoice",
                           "repair",   "delivery",    "appointment", "measurement", "inspection",
                           "removal",  "pickup",      "estimate"};

QStringList keysOf(const QList<DropdownItem>& items) {
    QStringList keys;
    for (const DropdownItem& item : items) keys << item.value.toString();
    return keys;
}

CompanyActivityType customType(const char* key, const char* name) {
    CompanyActivityType type;
    type.key = QString::fromLatin1(key);
    type.name = QString::fromLatin1(name);
    type.colorHex = QStringLiteral("#AA3300");
    return type;
}

TEST(ActivityTypeField, EntriesOrderAndTheCurrentKeyAlwaysListed) {
    const QList<CompanyActivityType> custom{customType("site_visit", "Site visit"),
                                            customType("seal", "Sealing")};
    struct Case {
        const char* current;
        std::optional<QList<CompanyActivityType>> customTypes;
        QStringList keys;
    };
    const QList<Case> cases{
        {"install", std::nullopt, kBuiltIn},
        {"site_visit", custom, QStringList{"site_visit", "seal"} + kBuiltIn},
        // A deactivated company type, or custom types not loaded yet: the current key is added last.
        {"old_type", custom, QStringList{"site_visit", "seal"} + kBuiltIn + QStringList{"old_type"}},
        {"site_visit", std::nullopt, kBuiltIn + QStringList{"site_visit"}},
        // "custom" is a marker, not a type of its own.
        {"custom", QList<CompanyActivityType>{}, kBuiltIn + QStringList{"custom"}},
    };
    for (const Case& c : cases) {
        const QList<DropdownItem> items =
            ActivityTypeField::entries(QString::fromLatin1(c.current), c.customTypes, {});
        EXPECT_EQ(keysOf(items), c.keys) << c.current;
    }
    const QList<DropdownItem> items = ActivityTypeField::entries(QStringLiteral("gone"), custom, {});
    EXPECT_EQ(items.first().text, QStringLiteral("Site visit"));
    EXPECT_EQ(items.last().text, QStringLiteral("gone")) << "an unknown key is its own label";
    EXPECT_FALSE(items.last().icon.isNull());
    EXPECT_EQ(items[2].text, QStringLiteral("Site Visit"));  // the built-in "template" type
}

TEST(ActivityTypeField, CustomTypesArriveLaterAndTheLastListStays) {
    std::function<void(ActivityTypeFieldOptions::TypesState)> publish;
    ActivityTypeFieldOptions options;
    options.activityType = QStringLiteral("site_visit");
    options.onChanged = [](const QString&) {};
    options.loadCustomTypes = [&](auto p) {
        publish = p;
        p(ActivityTypeFieldOptions::TypesState::loading());
    };
    ActivityTypeField field(options);
    EXPECT_EQ(field.dropdown()->displayText(), QStringLiteral("site_visit"))
        << "listed before the types load";
    publish(ActivityTypeFieldOptions::TypesState::data({customType("site_visit", "Site visit")}));
    EXPECT_EQ(field.dropdown()->displayText(), QStringLiteral("Site visit"));
    // A later failure keeps the list that arrived.
    publish(ActivityTypeFieldOptions::TypesState::error(std::runtime_error("offline")));
    EXPECT_EQ(field.dropdown()->displayText(), QStringLiteral("Site visit"));
    field.setActivityType(QStringLiteral("repair"));
    EXPECT_EQ(field.dropdown()->value(), QVariant(QStringLiteral("repair")));
}

}  // namespace
}  // namespace hm
