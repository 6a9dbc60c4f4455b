#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "data/models/message.h"

namespace hm {

// The messages of this device that the backend has not stored yet, per thread ("<user>|<kind>|<key>"),
// kept for the run: closing a chat while a message is sending or after it failed must not lose it, and
// reopening the chat shows it again with its retry. Emptied at sign-out.
class PendingMessageStore {
public:
    static QList<Message> messages(const QString& thread);
    // Keeps the pending messages of `thread` as the caller's list has them.
    static void keep(const QString& thread, const QList<Message>& threadMessages);
    // Changes the kept list of a thread whose chat may be closed by now.
    static void update(const QString& thread, const std::function<QList<Message>(QList<Message>)>& change);
    static void clear();
};

}  // namespace hm
