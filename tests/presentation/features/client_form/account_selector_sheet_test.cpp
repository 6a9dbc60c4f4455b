#include "presentation/features/client_form/account_selector_sheet.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QPushButton>

#include "presentation/common/forms/app_form_field.h"

#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

Account account(const QString& id, const QString& name, qint64 clients = 0,
                std::optional<QString> priceList = std::nullopt) {
    Account a;
    a.id = id;
    a.name = name;
    a.email = QStringLiteral("billing@") + id + QStringLiteral(".io");
    a.clientsCount = clients;
    a.defaultPriceListId = priceList;
    return a;
}

QStringList namesOf(const QList<Account>& accounts) {
    QStringList names;
    for (const Account& a : accounts) names << a.name;
    return names;
}

TEST(AccountSelectorSheetTest, TheQueryMatchesNamesOnlyAnywhereInAnyCase) {
    const QList<Account> accounts{account("a1", "Acme Builders"), account("a2", "Stone & Co"),
                                  account("a3", "ACME Stone")};
    EXPECT_EQ(namesOf(AccountSelectorSheet::filtered(accounts, QStringLiteral("   "))),
              (QStringList{"Acme Builders", "Stone & Co", "ACME Stone"}));
    EXPECT_EQ(namesOf(AccountSelectorSheet::filtered(accounts, QStringLiteral(" acme "))),
              (QStringList{"Acme Builders", "ACME Stone"}));
    EXPECT_EQ(namesOf(AccountSelectorSheet::filtered(accounts, QStringLiteral("stone"))),
              (QStringList{"Stone & Co", "ACME Stone"}));
    EXPECT_TRUE(
        AccountSelectorSheet::filtered(accounts, QStringLiteral("billing")).isEmpty());  // not the e-mail
}

TEST(AccountSelectorSheetTest, TappingARowHandsTheAccountOver) {
    std::optional<Account> chosen;
    AccountSelectorSheet::Callbacks callbacks;
    callbacks.selected = [&](const Account& a) { chosen = a; };
    AccountSelectorSheet sheet(nullptr, {account("a1", "Acme", 3), account("a2", "Stone")},
                               QStringLiteral("a2"), callbacks);
    sheet.resize(500, 500);
    sheet.show();
    ASSERT_EQ(sheet.rows().size(), 2);
    sheet.setQuery(QStringLiteral("acm"));
    QCoreApplication::processEvents();
    ASSERT_EQ(sheet.rows().size(), 1);
    EXPECT_TRUE(test::click(sheet.rows().first()));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, u"a1");
    sheet.setQuery(QStringLiteral("zzz"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet.rows().isEmpty());
}

TEST(AccountSelectorSheetTest, CreatingValidatesFirstAndSendsTrimmedValues) {
    std::optional<AccountFields> sent;
    std::optional<Account> handed;
    AccountSelectorSheet::Callbacks callbacks;
    callbacks.createAccount = [&](AccountFields fields) -> QCoro::Task<Account> {
        sent = fields;
        co_return account("a9", fields.name);
    };
    callbacks.created = [&](const Account& a) { handed = a; };
    AccountSelectorSheet sheet(nullptr, {}, std::nullopt, callbacks);
    sheet.setCreating(true);
    sheet.accountNameField()->setText(QStringLiteral("  New Co "));
    sheet.accountEmailField()->setText(QStringLiteral("no-at"));
    QCoro::waitFor(sheet.createAccount());
    EXPECT_FALSE(sent);
    sheet.accountEmailField()->setText(QString());
    QCoro::waitFor(sheet.createAccount());
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->name, u"New Co");
    EXPECT_EQ(sent->email, std::nullopt);
    EXPECT_EQ(sent->phone, std::nullopt);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->id, u"a9");
}

}  // namespace
}  // namespace hm
