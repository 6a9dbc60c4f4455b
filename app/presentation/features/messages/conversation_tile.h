#pragma once

#include <QWidget>
#include <functional>

#include "data/models/conversation.h"

namespace hm {

// One row of the inbox: who the conversation is with and what kind it is, the job's code, stage and
// client, the newest message's time and preview, and the unread count. Deleted jobs are faded.
class ConversationTile : public QWidget {
    Q_OBJECT
public:
    // `onArchive`, when given, puts the archive button at the end of the preview line.
    ConversationTile(const Conversation& conversation, bool showRoleBadge, bool selected,
                     std::function<void()> onTap, std::function<void()> onArchive = {},
                     QWidget* parent = nullptr);

    const Conversation& conversation() const { return conversation_; }
    QString title() const { return title_; }
    QString preview() const { return preview_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Conversation conversation_;
    std::function<void()> onTap_;
    QString title_;
    QString preview_;
};

}  // namespace hm
