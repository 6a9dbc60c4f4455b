#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QAction>
#include <QMenu>

#include "presentation/features/settings/related_settings_menu_button.h"

namespace hm {
namespace {

QStringList routes(const std::vector<RelatedSetting>& settings) {
    QStringList out;
    for (const RelatedSetting& setting : settings) out << setting.route;
    return out;
}

TEST(RelatedSettingsMenuTest, MembersWithoutCompanyEditSeeOnlyPersonalPages) {
    EXPECT_EQ(routes(relatedSettingsFor(RelatedSettingsScreen::timeClock, false)),
              QStringList({"/settings/preferences"}));
    EXPECT_TRUE(relatedSettingsFor(RelatedSettingsScreen::clients, false).empty());
    EXPECT_EQ(routes(relatedSettingsFor(RelatedSettingsScreen::timeClock, true)),
              QStringList({"/settings/work-hours", "/time-clock-reports", "/time-clock-admin",
                           "/settings/preferences"}));
    EXPECT_EQ(routes(relatedSettingsFor(RelatedSettingsScreen::calendar, true)),
              routes(relatedSettingsFor(RelatedSettingsScreen::createActivity, true)));
    EXPECT_EQ(relatedSettingsFor(RelatedSettingsScreen::calendar, true).size(), 5u);

    RelatedSettingsMenuButton hidden(RelatedSettingsScreen::clients, false, {});
    EXPECT_TRUE(hidden.isHidden());
}

TEST(RelatedSettingsMenuTest, ChoosingAnItemRecordsItClosesTheHostThenOpensIt) {
    QStringList events;
    RelatedSettingsMenuButton::Navigation navigation;
    navigation.record = [&](const QString& route) { events << "record " + route; };
    navigation.push = [&](const QString& route) { events << "push " + route; };
    RelatedSettingsMenuButton button(RelatedSettingsScreen::sendQuote, true, navigation,
                                     [&] { events << "close dialog"; });
    EXPECT_EQ(button.toolTip(), "Related settings");
    std::unique_ptr<QMenu> menu(button.buildMenu());
    QList<QAction*> items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) items << action;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Email Template");
    EXPECT_EQ(items[2]->text(), "All settings");

    items[1]->trigger();
    items[2]->trigger();
    EXPECT_EQ(events, QStringList({"record /settings/quote-pdf", "close dialog", "push /settings/quote-pdf",
                                   "close dialog", "push /settings"}));
}

}  // namespace
}  // namespace hm
