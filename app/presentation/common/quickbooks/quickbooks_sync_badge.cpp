#include "presentation/common/quickbooks/quickbooks_sync_badge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include "core/utils/date_format_context.h"
#include "core/utils/locale_id.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/quickbooks_chip_style.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

constexpr char16_t kCloudDone = 0xe2bf;     // cloud_done
constexpr char16_t kCloudUpload = 0xe2c3;   // cloud_upload
constexpr char16_t kSyncProblem = 0xe629;   // sync_problem
constexpr char16_t kCloudOff = 0xe2c1;      // cloud_off
constexpr char16_t kCloudOutline = 0xe2c2;  // cloud_queue

}  // namespace

QuickbooksSyncStatusDetails QuickbooksSyncBadge::statusDetails(const std::optional<QString>& syncStatus,
                                                               const std::optional<QDateTime>& lastSyncedAt) {
    const AppLocalizations& texts = uiTexts();
    const QString status = syncStatus.value_or(QString());
    if (status == QLatin1String("synced")) {
        QString tooltip = texts.quickbooksSynced();
        if (lastSyncedAt && lastSyncedAt->isValid()) {
            const QString tag = LocaleId::fromLocale(QLocale()).tag();
            tooltip += QLatin1Char('\n') + texts.companycamLastSync() + QStringLiteral(": ") +
                       date_text::withSkeleton(*lastSyncedAt, tag, QStringLiteral("yMd")) + QLatin1Char(' ') +
                       date_text::withSkeleton(*lastSyncedAt, tag, QStringLiteral("Hm"));
        }
        return {kCloudDone, QColor::fromRgba(0xFF2B7A48), texts.quickbooksSynced(), tooltip};
    }
    if (status == QLatin1String("pending"))
        return {kCloudUpload, QColor::fromRgba(0xFF8C5A00), texts.quickbooksPending(),
                texts.quickbooksPending()};
    if (status == QLatin1String("conflict"))
        return {kSyncProblem, QColor::fromRgba(0xFFFF9800), texts.quickbooksConflict(),
                texts.quickbooksConflict()};
    if (status == QLatin1String("failed"))
        return {kCloudOff, QColor::fromRgba(0xFFBF2E28), texts.qbSyncFailed(), texts.qbSyncFailed()};
    return {kCloudOutline, QColor::fromRgba(0xFF9E9E9E), texts.quickbooksNotSynced(),
            texts.quickbooksNotSynced()};
}

QuickbooksSyncBadge::QuickbooksSyncBadge(std::optional<QString> syncStatus,
                                         std::optional<QDateTime> lastSyncedAt, bool showLabel, bool compact,
                                         QWidget* parent)
    : QFrame(parent), details_(statusDetails(syncStatus, lastSyncedAt)) {
    setObjectName(QStringLiteral("QuickbooksSyncBadge"));
    setToolTip(details_.tooltip);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(4);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(details_.icon, compact ? 16 : 14, details_.color));
    row->addWidget(icon);
    if (compact) {
        row->setContentsMargins(0, 0, 0, 0);
        return;
    }
    row->setContentsMargins(8, 3, 8, 3);
    styleQuickbooksChip(this, details_.color);
    if (showLabel) {
        auto* label = new QLabel(details_.label, this);
        label->setObjectName(QStringLiteral("QuickbooksSyncLabel"));
        styleQuickbooksChipText(label, details_.color);
        row->addWidget(label);
    }
}

QuickbooksSyncBadge* QuickbooksSyncBadge::forClient(const std::optional<QString>& quickbooksCustomerId,
                                                    std::optional<QDateTime> lastSyncedAt,
                                                    std::optional<QString> syncStatus, bool compact,
                                                    bool showLabel, QWidget* parent) {
    return new QuickbooksSyncBadge(clientStatus(quickbooksCustomerId, syncStatus), std::move(lastSyncedAt),
                                   showLabel, compact, parent);
}

QString QuickbooksSyncBadge::clientStatus(const std::optional<QString>& quickbooksCustomerId,
                                          const std::optional<QString>& syncStatus) {
    return !quickbooksCustomerId ? QStringLiteral("not_synced")
                                 : syncStatus.value_or(QStringLiteral("synced"));
}

QuickbooksSyncBadge* QuickbooksSyncBadge::forInvoice(const std::optional<QString>& quickbooksInvoiceId,
                                                     std::optional<QDateTime> lastSyncedAt,
                                                     std::optional<QString> syncStatus, QWidget* parent) {
    const QString status = syncStatus            ? *syncStatus
                           : quickbooksInvoiceId ? QStringLiteral("synced")
                                                 : QStringLiteral("not_synced");
    return new QuickbooksSyncBadge(status, std::move(lastSyncedAt), false, true, parent);
}

}  // namespace hm
