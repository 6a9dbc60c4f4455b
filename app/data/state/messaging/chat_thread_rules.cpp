#include "data/state/messaging/chat_thread_rules.h"

namespace hm::chat {

namespace {
const QString kTemporaryPrefix = QStringLiteral("temp_");

const Message* lastStoredMessage(const QList<Message>& messages, qsizetype& stored) {
    const Message* last = nullptr;
    stored = 0;
    for (const Message& message : messages) {
        if (isPendingMessage(message)) continue;
        ++stored;
        last = &message;
    }
    return last;
}
}  // namespace

bool isPendingMessage(const Message& message) {
    return message.id.startsWith(kTemporaryPrefix);
}

QString newTemporaryMessageId(qint64 nowMs) {
    static qint64 lastMs = -1;
    static int sameMs = 0;
    if (nowMs == lastMs) {
        ++sameMs;
    } else {
        lastMs = nowMs;
        sameMs = 1;
    }
    QString id = kTemporaryPrefix + QString::number(nowMs);
    if (sameMs > 1) id += QLatin1Char('_') + QString::number(sameMs);
    return id;
}

QList<Message> mergeWithPending(const QList<Message>& current, const QList<Message>& fetched) {
    QList<Message> pending;
    for (const Message& message : current) {
        if (isPendingMessage(message)) pending << message;
    }
    if (pending.isEmpty()) return fetched;
    QList<Message> merged = fetched;
    merged << pending;
    return merged;
}

bool threadChanged(const QList<Message>& shown, const QList<Message>& polled) {
    if (shown.size() != polled.size()) return true;
    if (shown.isEmpty()) return false;
    qsizetype shownStored = 0;
    qsizetype polledStored = 0;
    const Message* shownLast = lastStoredMessage(shown, shownStored);
    const Message* polledLast = lastStoredMessage(polled, polledStored);
    if (shownStored != polledStored) return true;
    if (!shownLast || !polledLast) return false;
    return shownLast->id != polledLast->id || shownLast->isRead != polledLast->isRead;
}

QList<Message> confirmPending(const QList<Message>& current, const QString& temporaryId,
                              const Message& stored) {
    const bool alreadyListed = std::any_of(current.begin(), current.end(),
                                           [&](const Message& message) { return message.id == stored.id; });
    QList<Message> next;
    next.reserve(current.size());
    for (const Message& message : current) {
        if (message.id != temporaryId) {
            next << message;
        } else if (!alreadyListed) {
            next << stored;
        }
    }
    return next;
}

QList<Message> withSendStatus(const QList<Message>& current, const QString& id, MessageSendStatus status) {
    QList<Message> next = current;
    for (Message& message : next) {
        if (message.id == id) message.sendStatus = status;
    }
    return next;
}

}  // namespace hm::chat
