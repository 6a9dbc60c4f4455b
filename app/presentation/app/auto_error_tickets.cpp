#include "presentation/app/auto_error_tickets.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include "core/log/debug_console.h"
#include "core/network/secret_masking.h"
#include "core/services/ticket_context_service.h"
#include "core/storage/preferences.h"
#include "data/json/json.h"

namespace hm {
namespace {

constexpr int kInfrastructureStatuses[] = {502, 503, 504, 521, 522, 523};
constexpr const char* kSensitiveWords[] = {
    "password", "pass", "token", "authorization", "auth", "secret", "api_key", "apikey",
    "apns",     "fcm",  "ein",   "ssn",           "card", "cvc",    "cvv",     "pan"};

bool isInfrastructure(int status) {
    for (int code : kInfrastructureStatuses)
        if (code == status) return true;
    return false;
}

bool isSensitiveKey(const std::string& key) {
    const std::string lower = QString::fromStdString(key).toLower().toStdString();
    for (const char* word : kSensitiveWords)
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// Maps as {key: value, ...} and lists as [a, b], texts unquoted: the form support staff read in tickets.
QString plainText(const Json& value) {
    if (value.is_object()) {
        QStringList parts;
        for (auto it = value.begin(); it != value.end(); ++it)
            parts << QString::fromStdString(it.key()) + QStringLiteral(": ") + plainText(it.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.is_array()) {
        QStringList parts;
        for (const Json& element : value) parts << plainText(element);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QString cut(const QString& text, int limit) {
    if (text.size() <= limit) return text;
    return text.left(limit) + QStringLiteral("\n... [truncated]");
}

QString fenced(const QString& text) {
    return QStringLiteral("```\n") + text + QStringLiteral("\n```\n");
}

QString headline(const UnexpectedErrorContext& c) {
    return c.method + QLatin1Char(' ') + c.path + QStringLiteral(" → ") + QString::number(c.statusCode);
}

QString iso(const QDateTime& time) {
    return time.toString(Qt::ISODateWithMs);
}

// "METHOD:path:status" with the path's secrets masked.
QString maskedErrorKey(const QString& key) {
    const qsizetype first = key.indexOf(u':');
    const qsizetype last = key.lastIndexOf(u':');
    if (first < 0 || last <= first) return key;
    return key.left(first + 1) + maskSecretLocation(key.mid(first + 1, last - first - 1)) + key.mid(last);
}

// The stored keys, masked: keys written before paths were masked must not keep their secrets on disk.
QJsonObject readStore(bool* rewritten = nullptr) {
    const QVariant stored = Preferences::instance()->value(QString::fromLatin1(AutoErrorTickets::kStoreKey));
    if (!stored.isValid()) return {};
    const QJsonObject raw = QJsonDocument::fromJson(stored.toString().toUtf8()).object();
    QJsonObject masked;
    for (auto it = raw.begin(); it != raw.end(); ++it) masked.insert(maskedErrorKey(it.key()), it.value());
    if (rewritten) *rewritten = masked.keys() != raw.keys();
    return masked;
}

bool isFresh(const QJsonValue& value, const QDateTime& now) {
    const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return at.isValid() && at > now.addSecs(-AutoErrorTickets::kRememberSecs);
}

}  // namespace

AutoErrorTickets::AutoErrorTickets(Send send, QObject* parent)
    : QObject(parent), send_(std::move(send)), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(kBatchMs);
    connect(timer_, &QTimer::timeout, this, &AutoErrorTickets::flush);
}

AutoErrorTickets::~AutoErrorTickets() {
    *alive_ = false;
}

QString AutoErrorTickets::errorKey(const UnexpectedErrorContext& c) {
    return c.method + QLatin1Char(':') + c.path + QLatin1Char(':') + QString::number(c.statusCode);
}

Json AutoErrorTickets::sanitizeForTicket(const Json& value) {
    if (value.is_object()) {
        Json clean = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            clean[it.key()] = isSensitiveKey(it.key()) ? Json("[REDACTED]") : sanitizeForTicket(it.value());
        return clean;
    }
    if (value.is_array()) {
        Json clean = Json::array();
        for (const Json& element : value) clean.push_back(sanitizeForTicket(element));
        return clean;
    }
    return value;
}

QString AutoErrorTickets::buildErrorContent(const UnexpectedErrorContext& c) {
    QString text = QStringLiteral("### Request\n- **Method:** ") + c.method +
                   QStringLiteral("\n- **Endpoint:** ") + c.path + QStringLiteral("\n- **Status:** ") +
                   QString::number(c.statusCode) + QLatin1Char('\n');
    if (c.requestData && (c.requestData->is_object() || c.requestData->is_string()))
        text += QStringLiteral("\n### Request Body\n") +
                fenced(cut(plainText(sanitizeForTicket(*c.requestData)), 2000));
    // Answers can carry tokens or card details too, so they lose their secrets as well.
    if (c.responseData)
        text += QStringLiteral("\n### Server Response\n") +
                fenced(cut(plainText(sanitizeForTicket(*c.responseData)), 3000));
    if (c.message) text += QStringLiteral("\n### Error Message\n") + *c.message + QLatin1Char('\n');
    return text;
}

AutoErrorTicket AutoErrorTickets::ticketFor(const std::vector<UnexpectedErrorContext>& errors,
                                            const QDateTime& now) {
    AutoErrorTicket ticket;
    const UnexpectedErrorContext& first = errors.front();
    const bool single = errors.size() == 1;
    const QString count = QString::number(errors.size());
    if (single) {
        ticket.subject = QStringLiteral("[Auto] ") + headline(first);
        if (ticket.subject.size() > 255) ticket.subject = ticket.subject.left(252) + QStringLiteral("...");
        ticket.description = QStringLiteral("## Automatic Error Detected\n\n") + buildErrorContent(first) +
                             QStringLiteral("\n---\n*Ticket created automatically by the app on ") +
                             iso(now) + QLatin1Char('*');
        ticket.actualBehavior = QStringLiteral("Server returned ") + QString::number(first.statusCode);
    } else {
        ticket.subject = QStringLiteral("[Auto] ") + count + QStringLiteral(" errors detected");
        QString text = QStringLiteral("## ") + count + QStringLiteral(" Automatic Errors Detected\n\n");
        for (size_t i = 0; i < errors.size(); ++i) {
            const UnexpectedErrorContext& e = errors[i];
            if (i > 0) text += QStringLiteral("\n---\n\n");
            text += QStringLiteral("### Error %1: %2 %3 (%4)\n\n")
                        .arg(int(i + 1))
                        .arg(e.method, e.path)
                        .arg(e.statusCode);
            text += buildErrorContent(e);
        }
        ticket.description = text +
                             QStringLiteral("\n---\n*Grouped ticket created automatically by the app on ") +
                             iso(now) + '*';
        ticket.actualBehavior = count + QStringLiteral(" errors detected in the session");
    }
    ticket.systemModule = TicketContextService::inferModule(first.path);
    bool serverError = false;
    for (const UnexpectedErrorContext& e : errors) serverError = serverError || e.statusCode > 499;
    ticket.priority = serverError ? QStringLiteral("urgent") : QStringLiteral("high");
    QJsonObject context{{"auto_reported", true}, {"platform", "windows"}, {"timestamp", iso(now)}};
    if (!single) context.insert(QStringLiteral("error_count"), int(errors.size()));
    ticket.appContext = QString::fromUtf8(QJsonDocument(context).toJson(QJsonDocument::Compact));
    return ticket;
}

void AutoErrorTickets::loadReportedKeys() {
    if (!Preferences::instance()) return;
    bool rewritten = false;
    const QJsonObject stored = readStore(&rewritten);
    const QDateTime at = now();
    // Keys reported while the store was being read stay reported.
    for (auto it = stored.begin(); it != stored.end(); ++it)
        if (isFresh(it.value(), at)) reported_.insert(it.key());
    if (rewritten) persist({}, true);
}

void AutoErrorTickets::persist(const QStringList& keys, bool reported) {
    if (!Preferences::instance()) return;
    QJsonObject stored = readStore();
    const QDateTime at = now();
    for (const QString& key : keys) {
        if (reported)
            stored.insert(key, iso(at));
        else
            stored.remove(key);
    }
    for (const QString& key : stored.keys())
        if (!isFresh(stored.value(key), at)) stored.remove(key);
    Preferences::instance()->setValue(
        QString::fromLatin1(kStoreKey),
        QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

void AutoErrorTickets::report(const UnexpectedErrorContext& failure) {
    // From here the path goes to the log, the stored keys and the ticket: its secrets stay behind.
    UnexpectedErrorContext context = failure;
    context.path = maskSecretLocation(failure.path);
    if (isInfrastructure(context.statusCode)) {
        debugPrint(QStringLiteral("[AutoTicket] Skipped infra error: ") + headline(context));
        return;
    }
    const QString key = errorKey(context);
    if (reported_.contains(key)) return;
    reported_.insert(key);
    persist({key}, true);
    debugPrint(QStringLiteral("[AutoTicket] Queuing error: ") + headline(context));
    batch_.push_back(context);
    timer_->start();
}

void AutoErrorTickets::flush() {
    timer_->stop();
    if (batch_.empty() || !send_) return;
    std::vector<UnexpectedErrorContext> errors;
    errors.swap(batch_);
    QStringList keys;
    for (const UnexpectedErrorContext& e : errors) keys << errorKey(e);
    const AutoErrorTicket ticket = ticketFor(errors, now());
    [](AutoErrorTickets* self, Send send, AutoErrorTicket ticket, QStringList keys,
       std::weak_ptr<bool> alive) -> QCoro::Task<> {
        try {
            co_await send(std::move(ticket));
        } catch (...) {
            // Not sent: these requests may be reported again instead of being silent for a day.
            if (!alive.lock()) co_return;
            for (const QString& key : keys) self->reported_.remove(key);
            self->persist(keys, false);
        }
    }(this, send_, ticket, keys, alive_);
}

}  // namespace hm
