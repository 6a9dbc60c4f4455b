#include "data/state/messaging/pending_message_store.h"

#include <QHash>

#include "data/state/messaging/chat_thread_rules.h"

namespace hm {

namespace {
QHash<QString, QList<Message>>& pendingThreads() {
    static QHash<QString, QList<Message>> threads;
    return threads;
}
}  // namespace

QList<Message> PendingMessageStore::messages(const QString& thread) {
    return pendingThreads().value(thread);
}

void PendingMessageStore::keep(const QString& thread, const QList<Message>& threadMessages) {
    QList<Message> pending;
    for (const Message& message : threadMessages) {
        if (chat::isPendingMessage(message)) pending << message;
    }
    if (pending.isEmpty()) {
        pendingThreads().remove(thread);
    } else {
        pendingThreads().insert(thread, pending);
    }
}

void PendingMessageStore::update(const QString& thread,
                                 const std::function<QList<Message>(QList<Message>)>& change) {
    keep(thread, change(messages(thread)));
}

void PendingMessageStore::clear() {
    pendingThreads().clear();
}

}  // namespace hm
