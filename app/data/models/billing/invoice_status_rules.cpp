// The status rules of Invoice, kept apart from its reader because they need the clock.
#include <QDate>
#include <QDateTime>
#include <algorithm>

#include "core/time/clock.h"
#include "core/utils/hex_color.h"
#include "data/json/json_reader.h"
#include "data/models/billing/invoice.h"

namespace hm {
namespace {

constexpr qint64 kMicrosPerDay = 86'400'000'000;

DateTime now() {
    return DateTime::fromQDateTime(Clock::instance().now());
}

}  // namespace

quint32 invoiceStatusColor(InvoiceStatus status) {
    switch (status) {
        case InvoiceStatus::draft:
            return invoice_colors::draft;
        case InvoiceStatus::sent:
            return invoice_colors::sent;
        case InvoiceStatus::partiallyPaid:
            return invoice_colors::partiallyPaid;
        case InvoiceStatus::paid:
            return invoice_colors::paid;
        case InvoiceStatus::overdue:
            return invoice_colors::overdue;
        case InvoiceStatus::cancelled:
            return invoice_colors::cancelled;
    }
    return invoice_colors::draft;
}

DateTime Invoice::governingDueDate() const {
    std::optional<DateTime> earliest;
    if (paymentPlan) {
        for (const Installment& installment : paymentPlan->installments) {
            if (installment.status == InstallmentStatus::paid) continue;
            if (!earliest || installment.dueDate.isBefore(*earliest)) earliest = installment.dueDate;
        }
    }
    return earliest.value_or(dueDate);
}

bool Invoice::isOverdue() const {
    if (isOverdueRaw) return *isOverdueRaw;
    if (status == InvoiceStatus::paid || status == InvoiceStatus::cancelled) return false;
    // The due day as written (UTC date for a zoned text, local date otherwise) against today's local date.
    const DateTime due = governingDueDate();
    const QDate dueDay(due.year(), due.month(), due.day());
    return dueDay < Clock::instance().now().toLocalTime().date();
}

qint64 Invoice::daysOverdue() const {
    return (now() - governingDueDate()).count() / kMicrosPerDay;
}

bool Invoice::isOverpaid() const {
    return status == InvoiceStatus::paid && balanceDue() < -0.01;
}

bool Invoice::isIssuedNotSent() const {
    return status == InvoiceStatus::sent && !sentAt;
}

bool Invoice::isQuickBooksOnly() const {
    return source == QLatin1String("quickbooks") && !projectId;
}

bool Invoice::isSyncedToQuickBooks() const {
    return quickbooksInvoiceId && quickbooksSyncStatus == QLatin1String("synced");
}

quint32 Invoice::statusColor() const {
    return isOverpaid() ? invoice_colors::overpaid : invoiceStatusColor(status);
}

QString Invoice::statusLabelKey() const {
    if (isOverpaid()) return QStringLiteral("invoiceStatusOverpaid");
    if (isIssuedNotSent()) return QStringLiteral("invoiceStatusIssued");
    return latin1Text(enumLabelKey(status));
}

std::optional<QString> Invoice::projectStageName() const {
    if (projectKanbanStage) return projectKanbanStage->name;
    return projectStageLabel;
}

quint32 Invoice::projectStageColor() const {
    if (!projectKanbanStage) return invoice_colors::noStage;
    constexpr quint32 stageBlue = 0xFF2196F3;
    const QString& hex = projectKanbanStage->colorHex;
    return static_cast<quint32>(
        opaqueArgbFromHexText(QString(hex).remove(QLatin1Char('#'))).value_or(stageBlue));
}

}  // namespace hm
