#pragma once

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <optional>

namespace hm {

// What a record's QuickBooks sync status looks like.
struct QuickbooksSyncStatusDetails {
    char16_t icon = 0;
    QColor color;
    QString label;
    QString tooltip;
};

// A chip (or a bare icon) in the colour of a record's QuickBooks sync status, with a tooltip.
class QuickbooksSyncBadge : public QFrame {
public:
    // `syncStatus`: "synced", "pending", "conflict", "failed"; anything else, or none, is not synced.
    QuickbooksSyncBadge(std::optional<QString> syncStatus, std::optional<QDateTime> lastSyncedAt,
                        bool showLabel = false, bool compact = false, QWidget* parent = nullptr);

    // A client without a QuickBooks customer is never synced; with one and no status it is.
    static QuickbooksSyncBadge* forClient(const std::optional<QString>& quickbooksCustomerId,
                                          std::optional<QDateTime> lastSyncedAt,
                                          std::optional<QString> syncStatus, bool compact = false,
                                          bool showLabel = false, QWidget* parent = nullptr);
    // Always compact; the given status wins, else the QuickBooks invoice id decides.
    static QuickbooksSyncBadge* forInvoice(const std::optional<QString>& quickbooksInvoiceId,
                                           std::optional<QDateTime> lastSyncedAt,
                                           std::optional<QString> syncStatus, QWidget* parent = nullptr);

    // The status a client's badge shows: "not_synced" without an accounting customer, else the stored one.
    static QString clientStatus(const std::optional<QString>& quickbooksCustomerId,
                                const std::optional<QString>& syncStatus);
    static QuickbooksSyncStatusDetails statusDetails(const std::optional<QString>& syncStatus,
                                                     const std::optional<QDateTime>& lastSyncedAt);

    QString statusLabel() const { return details_.label; }

private:
    QuickbooksSyncStatusDetails details_;
};

}  // namespace hm
