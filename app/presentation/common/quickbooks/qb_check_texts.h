#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace hm {

struct QbReconciliation;
struct QbReconciliationRow;
struct QbOnlyRow;

// The words a job's QuickBooks check shows for a compared row and a QuickBooks-only document.
QString qbStatusLabel(const QbReconciliationRow& row);
QString qbOnlyEntityLabel(const QbOnlyRow& row);

// The document's page in the QuickBooks web application, relative to "/app/"; none when the row has no
// QuickBooks id or names a kind QuickBooks has no page for. The id is encoded: it came with data.
std::optional<QString> qbDocPath(const QbReconciliationRow& row);
QString qbOnlyDocPath(const QbOnlyRow& row);

// What the summary line of a job's check says, or nothing to say.
struct QbCheckSummaryText {
    enum class Tone { good, attention, bad, muted };
    bool shown = false;
    bool allMatch = false;
    Tone tone = Tone::good;
    QString text;  // "2 off · 1 to review · 3 only in QuickBooks", the all-match or the unreachable text

    static QbCheckSummaryText of(const std::optional<QbReconciliation>& reconciliation);
};

// A status colour of the check, made readable on the theme in force.
QColor qbCheckColor(quint32 rgb);
inline constexpr quint32 kQbCheckRed = 0xFFBF2E28;
inline constexpr quint32 kQbCheckAmber = 0xFF8C5A00;
inline constexpr quint32 kQbCheckGreen = 0xFF2B7A48;

}  // namespace hm
