#pragma once

#include <QList>
#include <QString>

#include "core/state/future_provider.h"
#include "data/json/json_fwd.h"

namespace hm {

// One person of the crew as the crew list gives them; the status is "checked_in", "on_break",
// "checked_out" or anything else for off.
struct CrewMember {
    qint64 userId = 0;
    QString name;
    QString status;
    QString projectTitle;
    QString trade;

    // A row without a numeric "user_id" cannot be punched and gives none.
    static std::optional<CrewMember> fromJson(const Json& row);
    bool operator==(const CrewMember&) const = default;
};

// Which crew buttons the selected people call for: clocked out, working, on a break. Other statuses count
// for nothing.
struct CrewActionCounts {
    int out = 0;
    int working = 0;
    int resting = 0;

    static CrewActionCounts of(const QList<CrewMember>& crew, const QList<qint64>& selected);
};

// The crew list of the crew clock; dropped when the screen closes.
extern const state::FutureProvider<QList<CrewMember>> crewListProvider;

}  // namespace hm
