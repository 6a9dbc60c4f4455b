#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include "core/utils/contact_links.h"
#include "presentation/common/banners/info_banner.h"
#include "presentation/common/payments/quote_deposit_payment_link_actions.h"
#include "presentation/common/payments/quote_deposit_payment_tile.h"
#include "presentation/common/payments/quote_deposit_pending_card.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

QuoteDepositPayment deposit(const char* status, const char* number = nullptr, const char* url = nullptr) {
    QuoteDepositPayment p;
    p.id = QStringLiteral("d1");
    p.status = QString::fromLatin1(status);
    if (number) p.number = QString::fromLatin1(number);
    if (url) p.paymentUrl = QString::fromLatin1(url);
    return p;
}

QString labelText(QWidget* root, const char* name) {
    auto* label = test::findByName<QLabel>(root, QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

TEST(QuoteDepositViewsTest, TileShowsStateAmountAndLinksOnlyWhilePending) {
    struct Row {
        const char* name;
        QuoteDepositPayment payment;
        bool showAmounts;
        const char* title;
        const char* amount;
        const char* chip;
        bool links;
    };
    const Row rows[] = {
        {"pending, numbered", deposit("pending", "DEP-3", "https://pay.example.com/d/1"), true, "DEP-3",
         "$500.00", "Deposit pending", true},
        {"amounts hidden", deposit("pending", "DEP-3"), false, "DEP-3", "***", "Deposit pending", true},
        {"paid without number", deposit("completed"), true, "Deposit pending", "$500.00", "Deposit Paid",
         false},
        {"any other status is paid", deposit("refunded", "DEP-4"), true, "DEP-4", "$500.00", "Deposit Paid",
         false},
    };
    for (const Row& row : rows) {
        QuoteDepositPaymentTile tile(row.payment, QStringLiteral("q1"), QStringLiteral("$500.00"),
                                     row.showAmounts);
        EXPECT_EQ(labelText(&tile, "DepositTitle"), QString::fromLatin1(row.title)) << row.name;
        EXPECT_EQ(labelText(&tile, "DepositAmount"), QString::fromLatin1(row.amount)) << row.name;
        EXPECT_EQ(labelText(&tile, "DepositStatusChip"), QString::fromLatin1(row.chip)) << row.name;
        EXPECT_EQ(tile.findChild<QWidget*>(QStringLiteral("QuoteDepositPaymentLinkActions")) != nullptr,
                  row.links)
            << row.name;
    }
}

TEST(QuoteDepositViewsTest, LinkButtonsFollowTheLinkAndTheWidth) {
    QuoteDepositPaymentLinkActions none(QStringLiteral("q1"), QString());
    EXPECT_FALSE(none.copyButton()->isEnabled());
    EXPECT_FALSE(none.openButton()->isEnabled());

    QuoteDepositPaymentLinkActions actions(QStringLiteral("q1"),
                                           QStringLiteral("https://pay.example.com/d/1"));
    EXPECT_TRUE(actions.copyButton()->isEnabled());
    EXPECT_TRUE(actions.openButton()->isEnabled());
    for (const auto& [width, sideBySide] :
         {std::pair{400, true}, std::pair{399, false}, std::pair{640, true}}) {
        actions.resize(width, 120);
        actions.show();
        QApplication::processEvents();
        EXPECT_EQ(actions.isSideBySide(), sideBySide) << width;
    }
}

TEST(QuoteDepositViewsTest, WebLinksFromDataOpenOnlyForHttpAndHttps) {
    QList<QUrl> opened;
    contact_links::setUrlLauncher({[](const QUrl&) { return true; },
                                   [&](const QUrl& url) {
                                       opened.append(url);
                                       return true;
                                   }});
    const std::pair<const char*, bool> rows[] = {
        {"https://pay.example.com/d/1", true}, {"HTTP://pay.example.com", true},
        {"javascript:alert(1)", false},        {"file:///etc/passwd", false},
        {"mailto:a@example.com", false},       {"https://", false},
    };
    for (const auto& [link, opens] : rows) {
        const QUrl url(QString::fromLatin1(link));
        EXPECT_EQ(QCoro::waitFor(contact_links::launchWebUri(url)), opens) << link;
    }
    EXPECT_EQ(opened.size(), 2);
    contact_links::setUrlLauncher({});
}

TEST(QuoteDepositViewsTest, PendingCardShowsWhatItsInputsAsk) {
    struct Row {
        const char* name;
        QuoteDepositPendingCardOptions options;
        bool connection;
        bool amountLine, quickBooks, linkActions, notConfigured, sendEmail;
    };
    const auto options = [](double amount, bool header, bool link, const char* url, const char* paymentId,
                            bool email) {
        QuoteDepositPendingCardOptions o;
        o.quoteId = QStringLiteral("q1");
        o.amount = amount;
        o.showHeader = header;
        o.showPaymentLink = link;
        if (url) o.depositPaymentUrl = QString::fromLatin1(url);
        if (paymentId) o.paymentId = QString::fromLatin1(paymentId);
        if (email) o.onSendEmail = [] {};
        return o;
    };
    const Row rows[] = {
        {"full card", options(250, true, true, "https://pay.example.com/d", "p1", true), true, true, true,
         true, false, true},
        {"zero amount, no link yet", options(0, true, true, nullptr, nullptr, false), true, false, false,
         false, true, false},
        {"no header hides the amount", options(250, false, false, nullptr, "p1", false), false, false, false,
         false, false, false},
        {"inactive connection still links", options(250, true, false, nullptr, "p1", false), true, true, true,
         false, false, false},
    };
    for (const Row& row : rows) {
        QuoteDepositPendingActions actions;
        actions.hasQuickBooksConnection = row.connection;
        QuoteDepositPendingCard card(row.options, actions);
        card.resize(480, 600);
        card.show();
        EXPECT_EQ(test::findByName(&card, QStringLiteral("DepositAmountLine")) != nullptr, row.amountLine)
            << row.name;
        EXPECT_EQ(test::findByText(&card, QStringLiteral("Link to existing QuickBooks payment")) != nullptr,
                  row.quickBooks)
            << row.name;
        EXPECT_EQ(card.findChild<QWidget*>(QStringLiteral("QuoteDepositPaymentLinkActions")) != nullptr,
                  row.linkActions)
            << row.name;
        EXPECT_EQ(test::findByText(&card, QStringLiteral("Set up online payments")) != nullptr,
                  row.notConfigured)
            << row.name;
        EXPECT_EQ(test::findByText(&card, QStringLiteral("Send email")) != nullptr, row.sendEmail)
            << row.name;
        EXPECT_TRUE(test::findByText(&card, QStringLiteral("Record Manual Deposit"))) << row.name;
    }
}

TEST(QuoteDepositViewsTest, CancelledDepositRefreshesNothing) {
    QWidget window;
    window.resize(900, 800);
    window.show();
    int refreshed = 0;
    const ManualDepositRequest request{QStringLiteral("q1"), 100, QStringLiteral("USD")};
    const ManualDepositEnvironment environment;
    const RecordManualDepositDialog::Recorder recorder = [](ManualQuoteDeposit) -> QCoro::Task<void> {
        co_return;
    };
    const std::function<void()> refresh = [&] { ++refreshed; };
    auto task = recordQuoteManualDeposit(&window, request, environment, recorder, refresh);
    QDialog* dialog = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        dialog = window.findChild<QDialog*>(QStringLiteral("RecordManualDepositDialog"));
        return dialog && dialog->isVisible();
    }));
    ASSERT_TRUE(test::clickText(dialog, QStringLiteral("Cancel")));
    EXPECT_FALSE(QCoro::waitFor(std::move(task)));
    EXPECT_EQ(refreshed, 0);
}

}  // namespace
}  // namespace hm
