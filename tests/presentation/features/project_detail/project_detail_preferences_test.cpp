#include <gtest/gtest.h>

#include <QTest>

#include "core/state/provider_container.h"
#include "core/storage/preferences.h"
#include "presentation/features/project_detail/project_detail_preferences.h"
#include "support/qstring_printer.h"
#include "support/temp_app_support.h"

namespace hm {
namespace {

using Id = ProjectDetailCardId;

QString cardNames(const QList<Id>& cards) {
    return joinProjectCardNames(cards);
}

TEST(ProjectDetailPreferencesParsing, StoredTextsDropUnknownNamesAndCompleteTheOrder) {
    EXPECT_TRUE(parseHiddenProjectCards(QString()).isEmpty());
    EXPECT_EQ(parseHiddenProjectCards(QStringLiteral("notes,nope,Chat")), QList<Id>{Id::notes});
    EXPECT_FALSE(parseProjectCardOrder(QString()).has_value());
    EXPECT_EQ(cardNames(*parseProjectCardOrder(QStringLiteral("files,notes,bogus"))),
              QStringLiteral("files,notes,drawing,progressTimeline,schedule,phases,billing,contractsSignOffs,"
                             "inventory,checklists,aiVisualizer,chat"));
    EXPECT_EQ(cardNames(*parseProjectCardOrder(QStringLiteral("chat,files"))),
              QStringLiteral("chat,files,drawing,progressTimeline,notes,schedule,phases,billing,"
                             "contractsSignOffs,inventory,checklists,aiVisualizer"));
    // Repeated names stay as stored.
    EXPECT_EQ(parseProjectCardOrder(QStringLiteral("notes,notes"))->count(Id::notes), 2);
}

TEST(ProjectDetailPreferencesParsing, ReorderMovesAmongTheListedCardsOnly) {
    const QList<Id> listed{Id::notes, Id::schedule, Id::billing, Id::files, Id::chat};  // A B C D E
    const QList<Id> full = listed;
    const struct {
        int from;
        int to;
        QList<Id> expected;
    } cases[] = {
        {1, 4, {Id::notes, Id::billing, Id::files, Id::schedule, Id::chat}},  // B between D and E
        {1, 5, {Id::notes, Id::billing, Id::files, Id::chat, Id::schedule}},  // B below E
        {3, 1, {Id::notes, Id::files, Id::schedule, Id::billing, Id::chat}},  // D between A and B
        {1, 1, full},                                                         // dropped where it was
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardNames(reorderedProjectCards(full, c.from, c.to, listed)), cardNames(c.expected))
            << c.from << " -> " << c.to;

    // A card the company switched off keeps its place: files to the end of the listed rows lands before chat.
    QList<Id> withChatLast = allProjectDetailCards();
    QList<Id> shown = withChatLast;
    shown.removeAll(Id::chat);
    const QList<Id> moved = reorderedProjectCards(withChatLast, static_cast<int>(shown.indexOf(Id::files)),
                                                  static_cast<int>(shown.size()), shown);
    EXPECT_EQ(moved.mid(moved.size() - 3), (QList<Id>{Id::aiVisualizer, Id::files, Id::chat}));
}

class ProjectDetailPreferencesStore : public ::testing::Test {
protected:
    void SetUp() override { Preferences::resetForTesting(); }
    void TearDown() override { Preferences::resetForTesting(); }
    test::TempAppSupport support_;
};

TEST_F(ProjectDetailPreferencesStore, LoadsToggleReorderAndResetWriteTheTwoKeys) {
    auto prefs = Preferences::instance();
    prefs->setValue(QString::fromLatin1(ProjectDetailPreferencesNotifier::kHiddenKey),
                    QStringLiteral("notes,gone"));
    prefs->setValue(QString::fromLatin1(ProjectDetailPreferencesNotifier::kOrderKey),
                    QStringLiteral("chat,files"));
    state::ProviderContainer container;
    auto watch = container.listen(projectDetailPreferencesProvider, [](const auto&) {});
    // The first state is the default; the stored one arrives after the event loop turns.
    EXPECT_EQ(container.read(projectDetailPreferencesProvider), ProjectDetailPrefs{});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return container.read(projectDetailPreferencesProvider).order.has_value(); }));
    EXPECT_EQ(container.read(projectDetailPreferencesProvider).hidden, QList<Id>{Id::notes});
    EXPECT_EQ(container.read(projectDetailPreferencesProvider).order->first(), Id::chat);

    auto notifier = container.notifier(projectDetailPreferencesProvider);
    notifier->toggle(Id::billing);
    EXPECT_EQ(prefs->value(QString::fromLatin1(ProjectDetailPreferencesNotifier::kHiddenKey)).toString(),
              QStringLiteral("notes,billing"));
    notifier->toggle(Id::billing);
    EXPECT_EQ(prefs->value(QString::fromLatin1(ProjectDetailPreferencesNotifier::kHiddenKey)).toString(),
              QStringLiteral("notes"));

    const QList<Id> listed = *container.read(projectDetailPreferencesProvider).order;
    notifier->reorder(0, static_cast<int>(listed.size()), listed);
    EXPECT_TRUE(prefs->value(QString::fromLatin1(ProjectDetailPreferencesNotifier::kOrderKey))
                    .toString()
                    .endsWith(QStringLiteral(",chat")));

    notifier->reset();
    EXPECT_EQ(container.read(projectDetailPreferencesProvider), ProjectDetailPrefs{});
    EXPECT_FALSE(prefs->contains(QString::fromLatin1(ProjectDetailPreferencesNotifier::kHiddenKey)));
    EXPECT_FALSE(prefs->contains(QString::fromLatin1(ProjectDetailPreferencesNotifier::kOrderKey)));
    watch.close();
    container.dispose();
}

}  // namespace
}  // namespace hm
