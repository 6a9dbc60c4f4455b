#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include <QCoro/QCoroTask>

#include "core/network/unexpected_error_manager.h"

class QTimer;

namespace hm {

// One support ticket filed by the application itself.
struct AutoErrorTicket {
    QString subject;
    QString description;
    QString priority;  // "urgent" or "high"
    QString systemModule;
    QString actualBehavior;
    QString appContext;  // JSON text
};

// Files a support ticket when the backend fails unexpectedly: each failing request (method, path and status)
// once a day across restarts, gathered for 30 seconds into one ticket. Everything is best effort and never
// shown to the user; a ticket that could not be sent leaves its requests free to be reported again.
class AutoErrorTickets : public QObject {
public:
    using Send = std::function<QCoro::Task<void>(AutoErrorTicket)>;

    explicit AutoErrorTickets(Send send, QObject* parent = nullptr);
    ~AutoErrorTickets() override;

    // Reads the requests reported within the last day; kept ones are added to those reported meanwhile.
    void loadReportedKeys();
    // The path's secrets are masked before it reaches the log, the stored keys or a ticket.
    void report(const UnexpectedErrorContext& failure);
    // Sends what is waiting now (the timer does this 30 seconds after the last report).
    void flush();

    int waiting() const { return int(batch_.size()); }
    bool isReported(const QString& key) const { return reported_.contains(key); }
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    static QString errorKey(const UnexpectedErrorContext& context);
    static Json sanitizeForTicket(const Json& value);
    static QString buildErrorContent(const UnexpectedErrorContext& context);
    static AutoErrorTicket ticketFor(const std::vector<UnexpectedErrorContext>& errors, const QDateTime& now);

    static constexpr int kBatchMs = 30000;
    static constexpr qint64 kRememberSecs = 86400;
    static constexpr const char* kStoreKey = "auto_reported_error_keys";

private:
    QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }
    void persist(const QStringList& keys, bool reported);

    Send send_;
    std::function<QDateTime()> clock_;
    QSet<QString> reported_;
    std::vector<UnexpectedErrorContext> batch_;
    QTimer* timer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hm
