#include <gtest/gtest.h>

#include <QLabel>

#include "presentation/common/quickbooks/quickbooks_only_badge.h"
#include "presentation/common/quickbooks/quickbooks_sync_badge.h"
#include "presentation/common/quickbooks/quickbooks_sync_row.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(QuickbooksSyncBadgeTest, StatusIsComparedExactly) {
    struct Row {
        std::optional<QString> status;
        const char* label;
        QRgb color;
    };
    const Row rows[] = {
        {QStringLiteral("synced"), "Synced", 0xFF2B7A48},
        {QStringLiteral("pending"), "Pending sync", 0xFF8C5A00},
        {QStringLiteral("conflict"), "Sync conflict", 0xFFFF9800},
        {QStringLiteral("failed"), "Sync failed", 0xFFBF2E28},
        {std::nullopt, "Not synced", 0xFF9E9E9E},
        {QStringLiteral("not_synced"), "Not synced", 0xFF9E9E9E},
        {QStringLiteral("Synced"), "Not synced", 0xFF9E9E9E},
        {QStringLiteral(" synced"), "Not synced", 0xFF9E9E9E},
    };
    for (const Row& row : rows) {
        const QuickbooksSyncStatusDetails details =
            QuickbooksSyncBadge::statusDetails(row.status, std::nullopt);
        EXPECT_EQ(details.label, QString::fromLatin1(row.label))
            << row.status.value_or(QStringLiteral("none")).toStdString();
        EXPECT_EQ(details.color.rgba(), row.color) << row.label;
    }
    EXPECT_EQ(QuickbooksSyncBadge::statusDetails(QStringLiteral("synced"), std::nullopt).tooltip,
              QStringLiteral("Synced"));
    const QDateTime synced(QDate(2026, 3, 5), QTime(14, 7));
    const QString tooltip = QuickbooksSyncBadge::statusDetails(QStringLiteral("synced"), synced).tooltip;
    EXPECT_TRUE(tooltip.startsWith(QStringLiteral("Synced\nLast sync: "))) << tooltip.toStdString();
    EXPECT_TRUE(tooltip.endsWith(QStringLiteral("14:07"))) << tooltip.toStdString();
}

TEST(QuickbooksSyncBadgeTest, ClientAndInvoiceRulesAndTheCompactForm) {
    struct Row {
        const char* name;
        QuickbooksSyncBadge* badge;
        const char* label;
    };
    const std::optional<QString> none;
    const Row rows[] = {
        {"client failed without customer", QuickbooksSyncBadge::forClient(none, {}, QStringLiteral("failed")),
         "Not synced"},
        {"client with customer, no status", QuickbooksSyncBadge::forClient(QStringLiteral("c1"), {}, none),
         "Synced"},
        {"invoice failed without id", QuickbooksSyncBadge::forInvoice(none, {}, QStringLiteral("failed")),
         "Sync failed"},
        {"invoice with id, no status", QuickbooksSyncBadge::forInvoice(QStringLiteral("i1"), {}, none),
         "Synced"},
        {"invoice without id or status", QuickbooksSyncBadge::forInvoice(none, {}, none), "Not synced"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.badge->statusLabel(), QString::fromLatin1(row.label)) << row.name;
        delete row.badge;
    }
    QuickbooksSyncBadge compact(QStringLiteral("synced"), {}, true, true);
    EXPECT_FALSE(test::findByName(&compact, QStringLiteral("QuickbooksSyncLabel")));
    QuickbooksSyncBadge chip(QStringLiteral("synced"), {}, true, false);
    EXPECT_TRUE(test::findByName(&chip, QStringLiteral("QuickbooksSyncLabel")));
}

TEST(QuickbooksSyncBadgeTest, SyncingRowShowsOnlyTheSyncingChip) {
    QuickBooksSyncRow syncing(QStringLiteral("synced"), {}, true);
    syncing.show();
    EXPECT_TRUE(test::findByText(&syncing, QStringLiteral("Syncing...")));
    EXPECT_FALSE(test::findByText(&syncing, QStringLiteral("QuickBooks Sync Status")));
    EXPECT_FALSE(syncing.findChild<QWidget*>(QStringLiteral("QuickbooksSyncBadge")));

    QuickBooksSyncRow idle(QStringLiteral("pending"), {}, false);
    idle.show();
    ASSERT_TRUE(idle.findChild<QWidget*>(QStringLiteral("QuickbooksSyncBadge")));
    EXPECT_TRUE(test::findByText(&idle, QStringLiteral("Pending sync")));

    QuickBooksOnlyBadge only;
    EXPECT_EQ(only.toolTip(), QStringLiteral("Exists in QuickBooks — no job in the app"));
}

}  // namespace
}  // namespace hm
