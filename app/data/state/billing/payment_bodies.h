#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// What every recorded payment carries. Reference and notes travel as typed (not trimmed), empty as null.
struct PaymentEntry {
    double amount = 0;
    QString method;  // the method's name, not its id
    QDate paymentDate;
    QString reference;
    QString notes;
    std::optional<QString> checkPhotoPath;
};

// One invoice's share of a split payment.
struct PaymentAllocation {
    QString invoiceId;
    double amount = 0;
};

// What a receipt without an invoice belongs to: an estimate, or a client and maybe one of its jobs.
struct ReceiptLinks {
    QString description;  // empty: null
    std::optional<QString> quoteId;
    std::optional<QString> clientId;
    std::optional<QString> projectId;
};

// POST "/payments" for one invoice: a completed payment.
Json invoicePaymentBody(const QString& invoiceId, const PaymentEntry& entry);
// POST "/payments/split": the allocations in order, no status and no top-level invoice or amount.
Json splitPaymentBody(const QList<PaymentAllocation>& allocations, const PaymentEntry& entry);
// POST "/payments" without an invoice. An estimate's receipt names no client or job.
Json receiptPaymentBody(const PaymentEntry& entry, const ReceiptLinks& links);

// A payment received for a job, as the job's billing card records it: tied to the invoice when one is given,
// else to the job's accepted estimate when there is one. The texts are trimmed and left out when blank.
struct ProjectPaymentLinks {
    QString projectId;
    std::optional<QString> invoiceId;
    std::optional<QString> quoteId;
    QString description;
};
// POST "/payments" from a job: a completed payment.
Json projectPaymentBody(const PaymentEntry& entry, const ProjectPaymentLinks& links);

// PUT "/payments/{id}" from a job's payment sheet: the amount, the day, and the reference and notes
// trimmed (null when blank).
Json projectPaymentEditBody(double amount, const QDate& paymentDate, const QString& reference,
                            const QString& notes);

}  // namespace hm
