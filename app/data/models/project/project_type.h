#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// What kind of job a project is. System types are built in; the company's own types show the name it
// typed in every language.
struct ProjectType {
    QString id;
    std::optional<QString> companyId;
    QString name;                  // a system type carries a key such as "kitchen_remodel"
    std::optional<QString> icon;   // a key of the type icon table
    std::optional<QString> color;  // a key of the type colour table
    bool isSystem = false;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;

    static ProjectType fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectType&) const = default;

    // The Material icon name: the icon key when the icon table knows it, else the lower-cased name in the
    // type-name table, else "category_outlined".
    QString resolvedIcon() const;
    // ARGB of the colour key, else blue for a system type and purple for the company's own.
    quint32 resolvedColor() const;
};

// The icon keys the type editor offers, in order.
const QStringList& projectTypeIconKeys();
// The colour keys the type editor offers, in order, with their ARGB values.
const std::vector<std::pair<QString, quint32>>& projectTypeColors();

}  // namespace hm
