#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/time/date_time.h"
#include "data/models/email_log.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
struct Invoice;
class SmsLog;

// One entry of an invoice's communication history: a logged e-mail, a text message or the client's visits
// to the payment page.
struct InvoiceCommEntry {
    enum class Kind { email, sms, viewed };
    Kind kind = Kind::email;
    QString status;
    QString title;
    std::optional<QString> subtitle;
    DateTime timestamp;
    bool resendable = false;
    QString id;
    std::optional<QString> errorMessage;
    std::optional<EmailLog> emailLog;
};

// The invoice e-mails and text messages of the invoice's job with the payment-page visits, newest first.
// A failed e-mail the backend can send again offers "Resend"; an e-mail opens its content.
class InvoiceCommunicationCard : public QWidget {
public:
    InvoiceCommunicationCard(state::ProviderContainer& container, QString projectId,
                             std::shared_ptr<const Invoice> invoice, QWidget* parent = nullptr);

    // E-mails, then the payment-page entry, then text messages, sorted newest first; a list not given
    // adds nothing.
    static QList<InvoiceCommEntry> entries(const QList<EmailLog>* emails, const Invoice& invoice,
                                           const QList<SmsLog>* texts);
    static QColor statusColor(const QString& status);

    QCoro::Task<> resend(QString emailLogId);
    void refresh();
    void compose();

private:
    void rebuild();

    state::ProviderContainer& container_;
    QString projectId_;
    std::shared_ptr<const Invoice> invoice_;
    std::optional<QList<EmailLog>> emails_;
    std::optional<QList<SmsLog>> texts_;
    bool emailsLoading_ = true;
    bool textsLoading_ = true;
    bool emailsFailed_ = false;
    bool textsFailed_ = false;
    QVBoxLayout* body_ = nullptr;
};

}  // namespace hm
