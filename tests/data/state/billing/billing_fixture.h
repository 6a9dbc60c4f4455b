#pragma once

#include "data/state/crm/crm_state_fixture.h"

namespace hm::test {

// An invoice as the backend sends it, with the keys the record needs, plus `extra`.
inline QJsonObject invoiceJson(const QString& id, const QJsonObject& extra = {}) {
    QJsonObject object{{"id", id},
                       {"company_id", "co1"},
                       {"invoice_number", "INV-" + id},
                       {"issue_date", "2026-03-01T12:00:00Z"},
                       {"due_date", "2026-03-31T12:00:00Z"},
                       {"currency", "USD"},
                       {"status", "sent"},
                       {"total", 100},
                       {"created_at", "2026-03-01T12:00:00Z"},
                       {"updated_at", "2026-03-01T12:00:00Z"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

inline QJsonObject paymentJson(const QString& id, double amount = 50) {
    return QJsonObject{{"id", id},
                       {"company_id", "co1"},
                       {"amount", amount},
                       {"payment_method", "cash"},
                       {"payment_date", "2026-03-02T12:00:00Z"},
                       {"status", "completed"},
                       {"created_at", "2026-03-02T12:00:00Z"},
                       {"updated_at", "2026-03-02T12:00:00Z"}};
}

inline QJsonObject invoicePage(const QStringList& ids) {
    QJsonArray rows;
    for (const QString& id : ids) rows.append(invoiceJson(id));
    return QJsonObject{{"data", rows}, {"meta", QJsonObject{{"current_page", 1}, {"last_page", 1}}}};
}

}  // namespace hm::test
