#pragma once

#include <QList>
#include <QString>

#include "data/models/message.h"

namespace hm::chat {

// A message of this device that the backend has not stored yet (sending or failed).
bool isPendingMessage(const Message& message);

// "temp_" and the epoch milliseconds; a second id within the same millisecond gets "_2", "_3"... so two
// quick sends never share an id (which would make one confirmation replace the other).
QString newTemporaryMessageId(qint64 nowMs);

// What a load or a poll publishes: the backend's list followed by the pending messages of `current`, in
// their order, so a message being sent or one that failed never drops out of the thread.
QList<Message> mergeWithPending(const QList<Message>& current, const QList<Message>& fetched);

// Whether a polled list differs enough from the shown one to repaint: the length, the number of stored
// messages, or the last stored message's id or read flag. Earlier edits on the server wait for the next
// visible change.
bool threadChanged(const QList<Message>& shown, const QList<Message>& polled);

// The list after the backend stored the pending message `temporaryId` as `stored`: it takes the pending
// message's place, unless a poll already brought it, in which case the pending copy just goes.
QList<Message> confirmPending(const QList<Message>& current, const QString& temporaryId,
                              const Message& stored);

// The list with every message of that id given the send status.
QList<Message> withSendStatus(const QList<Message>& current, const QString& id, MessageSendStatus status);

}  // namespace hm::chat
