#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// One column of the job board as the company defined it.
struct KanbanStage {
    QString id;
    QString companyId;
    QString name;  // the name the company gave the stage
    QString slug;  // built-in slugs show the application's own text
    QString colorHex = QStringLiteral("#2196F3");
    QString iconName = QStringLiteral("folder");
    qint64 sortOrder = 0;  // place on the board, ascending
    bool isActive = true;
    bool isDefault = false;
    bool isFinal = false;
    bool isCancelled = false;
    bool isVisibleOnBoard = true;
    std::optional<QStringList> allowedTransitions;  // target stage ids; absent allows every move, empty none
    std::optional<std::vector<JsonValue>> autoActions;
    std::optional<qint64> wipLimit;  // counted only above 0
    std::optional<QString> stageRole;
    std::optional<std::vector<JsonValue>> requirements;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static KanbanStage fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const KanbanStage&) const = default;

    // Whether a job in this stage may move to the stage with `targetStageId`: every target when the stage
    // lists no transitions, else exactly the listed ids (an empty list allows none, not even itself).
    bool canMoveTo(const QString& targetStageId) const;
    // ARGB from colorHex with its first "#" removed, read as hex after an "FF" prefix (so eight digits keep
    // their own alpha); an unreadable hex gives blue 0xFF2196F3.
    quint32 color() const;
    // The Material icon name: iconName when the stage icon table knows it, else "folder".
    QString icon() const;
    // The AppLocalizations getter that names a built-in stage by its slug; empty for the company's own
    // stages, which show `name`.
    std::string_view builtInLabelKey() const;
};

inline constexpr quint32 kDefaultStageColor = 0xFF2196F3;

// Whether the stage icon table (the icons a stage may choose) holds `name`, exactly.
bool isStageIconName(const QString& name);

}  // namespace hm
