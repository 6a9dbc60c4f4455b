#include "presentation/common/quickbooks/qb_check_texts.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/models/integration/qb_reconciliation.h"
#include "presentation/common/quickbooks/qb_check_badge.h"

namespace hm {
namespace {

QbReconciliationRow qbRow(const char* status, const char* severity = "warning",
                          const char* direction = "unchanged") {
    QbReconciliationRow row;
    row.status = QString::fromLatin1(status);
    row.severity = QString::fromLatin1(severity);
    row.direction = QString::fromLatin1(direction);
    return row;
}

QString qbMoney(double amount) {
    return QStringLiteral("$") + QString::number(amount, 'f', 2);
}

TEST(QbCheckTextsTest, BadgeTexts) {
    QbReconciliationRow balance = qbRow("balance_mismatch", "error");
    balance.localBalance = 100;
    balance.quickbooksBalance = 80;
    QbReconciliationRow amount = qbRow("amount_mismatch", "error");
    amount.localAmount = 50;  // QuickBooks side missing: counts as 0
    struct Case {
        const char* name;
        QbReconciliationRow row;
        bool showMoney;
        const char* text;
    };
    const Case cases[] = {
        {"an edit in QuickBooks reads by its direction", qbRow("in_sync", "warning", "inbound"), true,
         "Changed in QuickBooks"},
        {"an edit in the app", qbRow("whatever", "warning", "outbound"), true, "Changed in the app"},
        {"a known status wins over the direction", qbRow("divergent", "warning", "inbound"), true,
         "Edited on both sides"},
        {"not in QuickBooks", qbRow("not_in_quickbooks", "error"), true, "Not in QuickBooks"},
        {"deleted there", qbRow("missing_in_quickbooks", "error"), true, "Deleted in QuickBooks"},
        {"unapplied credit", qbRow("unapplied_in_quickbooks"), true, "Unapplied credit in QuickBooks"},
        {"both balances", balance, true, "Balance differs · App $100.00 · QuickBooks $80.00"},
        {"hidden money", balance, false, "Balance differs · App *** · QuickBooks ***"},
        {"a missing side is 0", amount, true, "Amount differs · App $50.00 · QuickBooks $0.00"},
        {"anything else matches", qbRow("in_sync", "warning"), true, "Matches"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QbCheckBadge::textFor(c.row, c.showMoney, qbMoney), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(QbCheckTextsTest, DocumentPagesInQuickBooks) {
    QbReconciliationRow row = qbRow("in_sync");
    row.quickbooksId = QStringLiteral("77");
    const std::pair<const char*, const char*> entities[] = {{"quote", "estimate?txnId=77"},
                                                            {"order", "invoice?txnId=77"},
                                                            {"invoice", "invoice?txnId=77"},
                                                            {"payment", "recvpayment?txnId=77"}};
    for (const auto& [entity, path] : entities) {
        row.entity = QString::fromLatin1(entity);
        EXPECT_EQ(qbDocPath(row), QString::fromLatin1(path)) << entity;
    }
    row.entity = QStringLiteral("refund");
    EXPECT_EQ(qbDocPath(row), std::nullopt);
    row.entity = QStringLiteral("invoice");
    row.quickbooksId = QStringLiteral("");
    EXPECT_EQ(qbDocPath(row), std::nullopt) << "no QuickBooks id, no page";
    row.quickbooksId = QStringLiteral("1&admin=1#x");
    EXPECT_EQ(qbDocPath(row), QStringLiteral("invoice?txnId=1%26admin%3D1%23x"))
        << "an id from data stays one value";

    QbOnlyRow only;
    only.quickbooksId = QStringLiteral("9");
    const std::pair<const char*, const char*> kinds[] = {{"Estimate", "estimate?txnId=9"},
                                                         {"SalesReceipt", "salesreceipt?txnId=9"},
                                                         {"Payment", "recvpayment?txnId=9"},
                                                         {"CreditMemo", "invoice?txnId=9"}};
    for (const auto& [kind, path] : kinds) {
        only.qbEntity = QString::fromLatin1(kind);
        EXPECT_EQ(qbOnlyDocPath(only), QString::fromLatin1(path)) << kind;
    }
    EXPECT_EQ(qbOnlyEntityLabel(only), QStringLiteral("Invoice")) << "an unknown kind reads as an invoice";
    only.qbEntity = QStringLiteral("SalesReceipt");
    EXPECT_EQ(only.importEntity(), QStringLiteral("salesreceipt"));
}

TEST(QbCheckTextsTest, SummaryLine) {
    const auto reconciliation = [](qint64 inSync, qint64 warning, qint64 error, int onlyInQuickBooks,
                                   bool unreachable = false) {
        QbReconciliation value;
        value.connected = true;
        value.counts = {inSync, warning, error};
        value.quickbooksOnly.resize(onlyInQuickBooks);
        value.quickbooksUnreachable = unreachable;
        return value;
    };
    using Tone = QbCheckSummaryText::Tone;
    struct Case {
        const char* name;
        std::optional<QbReconciliation> value;
        bool shown;
        Tone tone;
        const char* text;
    };
    QbReconciliation notConnected = reconciliation(3, 0, 0, 0);
    notConnected.connected = false;
    const Case cases[] = {
        {"no check", std::nullopt, false, Tone::good, ""},
        {"not connected", notConnected, false, Tone::good, ""},
        {"nothing compared", reconciliation(0, 0, 0, 0), false, Tone::good, ""},
        {"all match", reconciliation(4, 0, 0, 0), true, Tone::good, "Everything matches QuickBooks"},
        {"errors first", reconciliation(1, 1, 2, 3), true, Tone::bad,
         "2 off · 1 to review · 3 only in QuickBooks"},
        {"documents only in QuickBooks need a look", reconciliation(2, 0, 0, 1), true, Tone::attention,
         "1 only in QuickBooks"},
        {"unreachable", reconciliation(2, 1, 0, 0, true), true, Tone::muted,
         "Could not read QuickBooks — showing the app side only"},
    };
    for (const Case& c : cases) {
        const QbCheckSummaryText summary = QbCheckSummaryText::of(c.value);
        EXPECT_EQ(summary.shown, c.shown) << c.name;
        if (!c.shown) continue;
        EXPECT_EQ(summary.tone, c.tone) << c.name;
        EXPECT_EQ(summary.text, QString::fromUtf8(c.text)) << c.name;
    }
}

}  // namespace
}  // namespace hm
