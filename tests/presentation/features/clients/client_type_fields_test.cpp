#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "data/models/crm/client.h"
#include "l10n/app_localizations.h"
#include "presentation/features/clients/client_kind_label.h"
#include "presentation/features/clients/client_source.h"
#include "presentation/features/clients/client_type_selector.h"
#include "presentation/features/clients/dealer_type_selector.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::findByName;

TEST(ClientSource, ApiValuesAndParsing) {
    EXPECT_EQ(apiValue(ClientSource::socialMedia), "social_media");
    EXPECT_EQ(apiValue(ClientSource::phoneImport), "phone_import");
    EXPECT_EQ(apiValue(ClientSource::crm), "crm");
    EXPECT_EQ(apiValue(ClientSource::walkIn), "walk_in");

    const struct {
        std::optional<QString> text;
        std::optional<ClientSource> expected;
    } cases[] = {
        {QStringLiteral("walk_in"), ClientSource::walkIn},
        {QStringLiteral("walkIn"), ClientSource::walkIn},
        {QStringLiteral("social_media"), ClientSource::socialMedia},
        {QStringLiteral("other"), ClientSource::other},
        {QStringLiteral("Walk_In"), std::nullopt},
        {QStringLiteral("billboard"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clientSourceFromApi(c.text), c.expected) << c.text.value_or("(null)").toStdString();
    // Every value survives the round trip through its backend text.
    for (ClientSource source : allClientSources()) EXPECT_EQ(clientSourceFromApi(apiValue(source)), source);
}

TEST(ClientSource, LabelsKeepBrandNamesInEveryLanguage) {
    const AppLocalizations pt(LocaleId::fromTag(QStringLiteral("pt-BR")));
    EXPECT_EQ(getLocalizedSourceLabel(pt, ClientSource::google), "Google");
    EXPECT_EQ(getLocalizedSourceLabel(pt, ClientSource::crm), "CRM");
    EXPECT_NE(getLocalizedSourceLabel(pt, ClientSource::referral), "Referral");
}

TEST(ClientKindLabel, BusinessKindAndKindLabel) {
    const AppLocalizations en(LocaleId::fromTag(QStringLiteral("en")));
    const struct {
        ClientType type;
        std::optional<DealerType> dealerType;
        std::optional<QString> custom;
        std::optional<QString> businessKind;
        QString kindLabel;
    } cases[] = {
        {ClientType::dealer, DealerType::contractor, std::nullopt, QStringLiteral("Builder or GC"),
         QStringLiteral("Business · Builder or GC")},
        {ClientType::dealer, DealerType::designer, QStringLiteral("  Tile shop "),
         QStringLiteral("Tile shop"), QStringLiteral("Business · Tile shop")},
        {ClientType::dealer, std::nullopt, QStringLiteral("   "), QStringLiteral("Business"),
         QStringLiteral("Business")},
        {ClientType::customer, DealerType::dealer, QStringLiteral("Stale"), std::nullopt,
         QStringLiteral("Individual")},
    };
    for (const auto& c : cases) {
        Client client;
        client.type = c.type;
        client.dealerType = c.dealerType;
        client.dealerTypeCustom = c.custom;
        EXPECT_EQ(ClientKindLabel::businessKind(client, en), c.businessKind);
        EXPECT_EQ(ClientKindLabel::kindLabel(client, en), c.kindLabel);
    }
}

TEST(ClientTypeSelector, TapReportsTheTileTypeEvenWhenChosen) {
    QList<ClientType> reported;
    ClientTypeSelector selector(ClientType::dealer, [&](ClientType type) { reported.append(type); });
    selector.resize(700, 100);
    selector.show();
    test::click(selector.tile(ClientType::dealer));
    test::click(selector.tile(ClientType::customer));
    EXPECT_EQ(reported, (QList<ClientType>{ClientType::dealer, ClientType::customer}));
    EXPECT_EQ(selector.selected(), ClientType::dealer);  // the form sets the choice back
}

// A form stand-in: it owns the two values and clears one when the other is set, as the client form does.
struct DealerForm {
    std::optional<DealerType> type;
    std::optional<QString> custom;
    int customCalls = 0;
    DealerTypeSelector* selector = nullptr;

    DealerTypeSelectorOptions options() {
        return {type,
                [this](std::optional<DealerType> v) {
                    type = v;
                    custom.reset();
                    selector->setInputs(type, custom);
                },
                custom,
                [this](std::optional<QString> v) {
                    ++customCalls;
                    custom = v;
                    type.reset();
                    selector->setInputs(type, custom);
                }};
    }
};

TEST(DealerTypeSelector, ChipsToggleAndCustomTypeReplacesThem) {
    DealerForm form;
    form.type = DealerType::designer;
    form.custom = QStringLiteral("Tile shop");
    DealerTypeSelector selector(form.options());
    form.selector = &selector;
    selector.resize(600, 200);
    selector.show();
    // A custom type hides "Add type..." and no chip shows as chosen although a dealer type is passed.
    EXPECT_EQ(test::findByText(&selector, "Add type..."), nullptr);
    for (auto* chip : selector.findChildren<QPushButton*>(QStringLiteral("dealerTypeChip")))
        EXPECT_FALSE(chip->isChecked());
    ASSERT_TRUE(test::click(findByName(&selector, "customTypeDelete")));
    EXPECT_EQ(form.custom, std::nullopt);

    ASSERT_TRUE(test::clickText(&selector, "Builder or GC"));
    EXPECT_EQ(form.type, DealerType::contractor);
    ASSERT_TRUE(test::clickText(&selector, "Builder or GC"));  // tapping the chosen chip clears it
    EXPECT_EQ(form.type, std::nullopt);
}

TEST(DealerTypeSelector, CustomEntrySubmitsTrimmedTextAndIgnoresBlanks) {
    DealerForm form;
    form.type = DealerType::dealer;
    DealerTypeSelector selector(form.options());
    form.selector = &selector;
    selector.resize(600, 200);
    selector.show();

    ASSERT_TRUE(test::clickText(&selector, "Add type..."));
    EXPECT_TRUE(selector.isEntryMode());
    test::typeText(selector.entryField(), QStringLiteral("   "));
    test::pressKey(selector.entryField(), Qt::Key_Return);
    EXPECT_EQ(form.customCalls, 0);
    EXPECT_FALSE(selector.isEntryMode());
    EXPECT_TRUE(selector.entryField()->text().isEmpty());

    ASSERT_TRUE(test::clickText(&selector, "Add type..."));
    test::typeText(selector.entryField(), QStringLiteral("  Cabinet maker "));
    selector.setInputs(form.type, form.custom);  // a rebuild keeps the mode and the typed text
    EXPECT_TRUE(selector.isEntryMode());
    EXPECT_EQ(selector.entryField()->text(), "  Cabinet maker ");
    ASSERT_TRUE(test::click(findByName(&selector, "customTypeAccept")));
    EXPECT_EQ(form.custom, "Cabinet maker");
    EXPECT_EQ(form.type, std::nullopt);
    EXPECT_FALSE(selector.isEntryMode());
}

}  // namespace
}  // namespace hm
