#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "data/models/team_member.h"

class QListWidget;

namespace hm {

// The people a chat message can mention, filtered by what follows the "@": the members whose name holds
// the query, and first, when at least two of them exist and the query fits its label, the group of the
// company's owners and admins.
class MentionOverlay : public QWidget {
public:
    struct Handlers {
        std::function<void(const TeamMember&)> onMemberSelected;
        std::function<void(const QString& label, const QList<TeamMember>& members)> onGroupSelected;
    };
    MentionOverlay(QList<TeamMember> members, Handlers handlers, QWidget* parent = nullptr);

    void setQuery(const QString& query);
    QListWidget* list() const { return list_; }
    // Chooses the highlighted row (Enter or Tab in the composer); false when there is none.
    bool chooseCurrent();

    // Active owners and admins with a user record, not pending and not blocked.
    static QList<TeamMember> adminGroup(const QList<TeamMember>& members);
    static QList<TeamMember> matching(const QList<TeamMember>& members, const QString& query);

private:
    void choose(int row);

    QList<TeamMember> members_;
    Handlers handlers_;
    QListWidget* list_;
    QList<TeamMember> shown_;
    bool groupShown_ = false;
};

}  // namespace hm
