#pragma once

#include <QString>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One field of the job card as the user arranged it.
struct KanbanCardFieldPref {
    QString key;
    QString zone;  // "thumbnail", "header", "activities" or "footer"
    bool visible = false;
    qint64 order = 0;

    static KanbanCardFieldPref fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const KanbanCardFieldPref&) const = default;
};

// One column of the jobs table as the user arranged it.
struct ProjectTableColumnPref {
    QString key;
    bool visible = false;
    qint64 order = 0;

    static ProjectTableColumnPref fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectTableColumnPref&) const = default;
};

}  // namespace hm
