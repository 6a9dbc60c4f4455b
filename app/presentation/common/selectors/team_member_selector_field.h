#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/state/async_value.h"
#include "data/models/team_member.h"

class QStackedLayout;

namespace hm {

class AppDropdownField;

struct TeamMemberSelectorOptions {
    std::optional<QString> selectedUserId;
    std::function<void(const std::optional<QString>&)> onChanged;  // none: "Unassigned"
    bool allowUnassigned = false;
    std::optional<QString> label;
    bool showRole = false;
    std::optional<QString> excludeUserId;
};

using TeamState = state::AsyncValue<QList<TeamMember>>;

// Picks a team member's user id from the company's team. The team comes through the loader given to the
// constructor, which publishes the team's state as it changes.
class TeamMemberSelectorField : public QWidget {
    Q_OBJECT
public:
    TeamMemberSelectorField(TeamMemberSelectorOptions options,
                            std::function<void(std::function<void(TeamState)>)> loadTeam,
                            QWidget* parent = nullptr);

    void setSelectedUserId(const std::optional<QString>& userId);
    void showTeam(const TeamState& state);
    // The members offered: active, with a user whose id is set, not the excluded user, in team order.
    static QList<TeamMember> offered(const QList<TeamMember>& team,
                                     const std::optional<QString>& excludeUserId);

    AppDropdownField* dropdown() const { return dropdown_; }
    // "loading", "error", "empty" or "field".
    QString shown() const { return shown_; }

private:
    void clearContent();

    TeamMemberSelectorOptions options_;
    QWidget* content_ = nullptr;
    AppDropdownField* dropdown_ = nullptr;
    QString shown_;
};

}  // namespace hm
