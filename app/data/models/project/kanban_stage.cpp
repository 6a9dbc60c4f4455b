#include "data/models/project/kanban_stage.h"

#include <QSet>
#include <utility>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

KanbanStage KanbanStage::fromJson(const Json& json) {
    const JsonReader r(json);
    KanbanStage s;
    s.id = r.text("id");
    s.companyId = r.text("company_id");
    s.name = r.text("name");
    s.slug = r.text("slug");
    s.colorHex = r.textOr("color_hex", QStringLiteral("#2196F3"));
    s.iconName = r.textOr("icon_name", QStringLiteral("folder"));
    s.sortOrder = r.lenientCount("sort_order");
    s.isActive = r.flag("is_active", true);
    s.isDefault = r.flag("is_default", false);
    s.isFinal = r.flag("is_final", false);
    s.isCancelled = r.flag("is_cancelled", false);
    s.isVisibleOnBoard = r.flag("is_visible_on_board", true);
    s.allowedTransitions = r.optTextList("allowed_transitions");
    s.autoActions = r.objectsIfList("auto_actions");
    s.wipLimit = r.safeInt("wip_limit");
    s.stageRole = r.optText("stage_role");
    s.requirements = r.optObjectList("requirements");
    s.createdAt = r.optDate("created_at");
    s.updatedAt = r.optDate("updated_at");
    return s;
}

Json KanbanStage::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("name", name)
        .put("slug", slug)
        .put("color_hex", colorHex)
        .put("icon_name", iconName)
        .put("sort_order", sortOrder)
        .put("is_active", isActive)
        .put("is_default", isDefault)
        .put("is_final", isFinal)
        .put("is_cancelled", isCancelled)
        .put("is_visible_on_board", isVisibleOnBoard)
        .put("allowed_transitions", allowedTransitions)
        .put("auto_actions", autoActions)
        .put("wip_limit", wipLimit)
        .put("stage_role", stageRole)
        .put("requirements", requirements)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

bool KanbanStage::canMoveTo(const QString& targetStageId) const {
    return !allowedTransitions || allowedTransitions->contains(targetStageId);
}

quint32 KanbanStage::color() const {
    QString hex = colorHex;
    const qsizetype hash = hex.indexOf(QLatin1Char('#'));
    if (hash >= 0) hex.remove(hash, 1);
    bool ok = false;
    const qulonglong value = (QStringLiteral("FF") + hex).toULongLong(&ok, 16);
    return ok ? static_cast<quint32>(value & 0xFFFFFFFFu) : kDefaultStageColor;
}

QString KanbanStage::icon() const {
    return isStageIconName(iconName) ? iconName : QStringLiteral("folder");
}

std::string_view KanbanStage::builtInLabelKey() const {
    static constexpr std::pair<std::string_view, std::string_view> builtIn[] = {
        {"lead", "projectStageLead"},
        {"design", "projectStageDesign"},
        {"quoted", "projectStageQuoted"},
        {"approved", "projectStageApproved"},
        {"template", "projectStageScheduled"},
        {"layout", "projectStageReadyToStart"},
        {"production", "projectStageProduction"},
        {"installation", "projectStageInstallation"},
        {"invoice", "projectStageWorkCompleted"},
        {"completed", "closed"},
        {"warranty", "projectStageWarranty"},
        {"cancelled", "requisitionStatusCancelled"},
        {"lost", "projectStageLost"},
    };
    const std::string utf8 = slug.toStdString();
    for (const auto& [builtInSlug, labelKey] : builtIn)
        if (builtInSlug == utf8) return labelKey;
    return {};
}

bool isStageIconName(const QString& name) {
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const char* icon : {"person_add",
                                 "people",
                                 "person",
                                 "contacts",
                                 "groups",
                                 "support_agent",
                                 "handshake",
                                 "emoji_people",
                                 "folder",
                                 "assignment",
                                 "task_alt",
                                 "pending_actions",
                                 "checklist",
                                 "fact_check",
                                 "rule",
                                 "playlist_add_check",
                                 "architecture",
                                 "design_services",
                                 "engineering",
                                 "construction",
                                 "precision_manufacturing",
                                 "handyman",
                                 "build",
                                 "hardware",
                                 "home_repair_service",
                                 "carpenter",
                                 "straighten",
                                 "grid_view",
                                 "square_foot",
                                 "content_cut",
                                 "local_shipping",
                                 "inventory",
                                 "inventory_2",
                                 "move_to_inbox",
                                 "warehouse",
                                 "forklift",
                                 "request_quote",
                                 "payments",
                                 "receipt",
                                 "receipt_long",
                                 "attach_money",
                                 "credit_card",
                                 "account_balance",
                                 "check_circle",
                                 "done_all",
                                 "verified",
                                 "thumb_up",
                                 "celebration",
                                 "star",
                                 "emoji_events",
                                 "cancel",
                                 "block",
                                 "sentiment_dissatisfied",
                                 "report_problem",
                                 "error",
                                 "do_not_disturb",
                                 "schedule",
                                 "event",
                                 "calendar_today",
                                 "timer",
                                 "update",
                                 "history",
                                 "alarm",
                                 "email",
                                 "phone",
                                 "chat",
                                 "notifications",
                                 "campaign",
                                 "mark_email_read",
                                 "send",
                                 "settings",
                                 "flag",
                                 "bookmark",
                                 "label",
                                 "push_pin",
                                 "lightbulb",
                                 "visibility",
                                 "lock",
                                 "shopping_cart",
                                 "pending"})
            set.insert(QLatin1String(icon));
        return set;
    }();
    return names.contains(name);
}

}  // namespace hm
