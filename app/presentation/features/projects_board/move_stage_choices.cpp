#include "presentation/features/projects_board/move_stage_choices.h"

#include <algorithm>

#include "data/json/json.h"

namespace hm {

namespace {

QStringList choiceEmailsOf(const std::vector<EmailRecipient>& recipients) {
    QStringList emails;
    for (const EmailRecipient& recipient : recipients)
        if (recipient.on && !recipient.email.trimmed().isEmpty()) emails << recipient.email;
    return emails;
}

QStringList choiceNonBlank(const QStringList& emails) {
    QStringList kept;
    for (const QString& email : emails)
        if (!email.trimmed().isEmpty()) kept << email;
    return kept;
}

Json choiceTextList(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(text.toStdString());
    return list;
}

Json choiceOptional(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json(nullptr);
}

QString choiceSortedKey(QStringList ids) {
    ids.sort();
    return ids.join(QLatin1Char(','));
}

// The stage's action list while it is rebuilt: the first object of each type is the one changed.
struct ChoiceActionList {
    std::vector<Json> actions;

    Json* find(const char* type) {
        for (Json& action : actions)
            if (action.is_object() && action.value("type", std::string()) == type) return &action;
        return nullptr;
    }
    void setEnabled(const char* type, bool enabled) {
        if (Json* action = find(type)) (*action)["enabled"] = enabled;
    }
    void upsert(const char* type, const Json& settings) {
        if (Json* action = find(type)) {
            for (auto it = settings.begin(); it != settings.end(); ++it) (*action)[it.key()] = it.value();
            (*action)["enabled"] = true;
            return;
        }
        Json added = Json::object();
        added["type"] = type;
        added["enabled"] = true;
        for (auto it = settings.begin(); it != settings.end(); ++it) added[it.key()] = it.value();
        actions.push_back(added);
    }
};

}  // namespace

void MoveStageChoices::initFromPreview(const StageTransitionPreview& preview, const QDate& today) {
    if (initialized) return;
    initialized = true;
    emailConfigured = preview.emailNotification || preview.sendEmail;
    emailNotificationConfigured = preview.emailNotification.has_value();
    teamConfigured = preview.notifyTeam.has_value();
    activitiesConfigured = !preview.scheduledActivities.empty();
    fieldUpdateConfigured = !preview.updateFields.empty();
    reviewConfigured = preview.reviewRequest.has_value();
    contractConfigured = preview.sendContract.has_value();
    tasksConfigured = createTask = !preview.tasks.empty();
    depositConfigured = requestDeposit = preview.depositRequest.has_value();
    notifyClient = emailConfigured;
    notifyTeam = teamConfigured;
    autoSchedule = activitiesConfigured;
    requestReview = reviewConfigured;
    updateField = fieldUpdateConfigured;
    sendContract = contractConfigured;
    if (sendContract) {
        contractTemplateId = preview.sendContract->contractTemplateId;
        contractEmailTemplateSlug = preview.sendContract->emailTemplateSlug;
    }
    activities = preview.scheduledActivities;
    if (preview.notifyTeam)
        for (const NotifyTeamRecipient& recipient : preview.notifyTeam->recipients)
            if (recipient.on) teamMemberIds << recipient.memberId;
    if (preview.emailNotification)
        clientEmails = choiceEmailsOf(preview.emailNotification->recipients);
    else if (preview.sendEmail)
        clientEmails = choiceEmailsOf(preview.sendEmail->recipients);
    if (preview.sendContract) contractEmails = choiceEmailsOf(preview.sendContract->recipients);
    if (preview.reviewRequest) reviewEmails = choiceEmailsOf(preview.reviewRequest->recipients);
    initialTeamMemberIds = teamMemberIds;
    initialSnapshot = persistableSnapshot(today);
}

void MoveStageChoices::initWithoutPreview() {
    initialized = true;
}

QString MoveStageChoices::persistableSnapshot(const QDate& today) const {
    Json snapshot = Json::object();
    snapshot["notify_client"] = notifyClient;
    snapshot["notify_team"] = notifyTeam;
    snapshot["auto_schedule"] = autoSchedule;
    snapshot["request_review"] = requestReview;
    snapshot["update_field"] = updateField;
    snapshot["send_contract"] = sendContract;
    snapshot["create_task"] = createTask;
    snapshot["request_deposit"] = requestDeposit;
    snapshot["email_template"] = choiceOptional(emailTemplateSlug);
    QStringList sortedTeam = teamMemberIds;
    sortedTeam.sort();
    snapshot["team_ids"] = choiceTextList(sortedTeam);
    snapshot["field_name"] = fieldName.toStdString();
    snapshot["field_value"] = choiceOptional(fieldValue);
    snapshot["contract_template"] = choiceOptional(contractTemplateId);
    snapshot["contract_email"] = choiceOptional(contractEmailTemplateSlug);
    if (activities) {
        Json list = Json::array();
        for (const ActivityPreviewItem& item : *activities) list.push_back(item.toConfigJson(today));
        snapshot["activities"] = list;
    } else {
        snapshot["activities"] = nullptr;
    }
    return QString::fromStdString(snapshot.dump());
}

bool MoveStageChoices::hasPersistableChanges(const QDate& today) const {
    return initialSnapshot && persistableSnapshot(today) != *initialSnapshot;
}

std::vector<JsonValue> MoveStageChoices::defaultAutoActions(const KanbanStage& stage,
                                                            const QDate& today) const {
    ChoiceActionList list;
    if (stage.autoActions)
        for (const JsonValue& action : *stage.autoActions) list.actions.push_back(action.get());

    if (!notifyClient) {
        list.setEnabled("notify_client", false);
        list.setEnabled("send_email", false);
    } else if (emailConfigured) {
        list.setEnabled("notify_client", true);
        list.setEnabled("send_email", true);
    } else {
        Json settings = Json::object();
        settings["channels"] = Json::array({"email"});
        if (emailTemplateSlug) settings["template_slug"] = emailTemplateSlug->toStdString();
        list.upsert("notify_client", settings);
    }

    if (notifyTeam) {
        const bool changed =
            !teamConfigured || choiceSortedKey(teamMemberIds) != choiceSortedKey(initialTeamMemberIds);
        Json settings = Json::object();
        settings["channels"] = Json::array({"in_app"});
        if (changed && !teamMemberIds.isEmpty()) {
            settings["member_ids"] = choiceTextList(teamMemberIds);
            settings["roles"] = Json::array();
        }
        list.upsert("notify_team", settings);
    } else {
        list.setEnabled("notify_team", false);
    }

    if (!autoSchedule || !activities || activities->empty()) {
        list.setEnabled("create_activity", false);
    } else {
        Json replacement = Json::object();
        replacement["type"] = "create_activity";
        replacement["enabled"] = true;
        Json entries = Json::array();
        for (const ActivityPreviewItem& item : *activities) entries.push_back(item.toConfigJson(today));
        replacement["activities"] = entries;
        if (Json* existing = list.find("create_activity"))
            *existing = replacement;
        else
            list.actions.push_back(replacement);
    }

    if (!updateField) {
        list.setEnabled("update_field", false);
    } else if (!fieldUpdateConfigured && fieldValue) {
        Json settings = Json::object();
        settings["field"] = fieldName.toStdString();
        settings["value"] = fieldValue->toStdString();
        list.upsert("update_field", settings);
    }

    if (!requestReview) {
        list.setEnabled("request_review", false);
    } else if (!reviewConfigured) {
        list.upsert("request_review", Json{{"delay_hours", 24}});
    }

    if (sendContract && contractTemplateId) {
        Json settings = Json::object();
        settings["contract_template_id"] = contractTemplateId->toStdString();
        settings["email_template_slug"] = choiceOptional(contractEmailTemplateSlug);
        list.upsert("send_contract", settings);
    } else if (!sendContract) {
        list.setEnabled("send_contract", false);
    }
    if (!createTask) list.setEnabled("create_task", false);
    if (!requestDeposit) list.setEnabled("request_deposit", false);

    std::vector<JsonValue> result;
    for (Json& action : list.actions) result.emplace_back(std::move(action));
    return result;
}

StageAutomationOptions MoveStageChoices::options(bool defaultsSaved) const {
    StageAutomationOptions result{notifyClient,
                                  notifyTeam,
                                  autoSchedule,
                                  requestReview,
                                  updateField,
                                  sendContract,
                                  createTask,
                                  requestDeposit,
                                  {},
                                  {},
                                  {}};
    const QStringList clients = choiceNonBlank(clientEmails);
    const QStringList contracts = choiceNonBlank(contractEmails);
    const QStringList reviewers = choiceNonBlank(reviewEmails);

    Json additional = Json::array();
    if (!defaultsSaved) {
        if (notifyClient && !emailConfigured) {
            Json action{{"type", "notify_client"}, {"enabled", true}, {"channels", Json::array({"email"})}};
            if (emailTemplateSlug) action["template_slug"] = emailTemplateSlug->toStdString();
            if (!clients.isEmpty()) action["recipient_emails"] = choiceTextList(clients);
            additional.push_back(action);
        }
        if (notifyTeam && !teamConfigured) {
            Json action{{"type", "notify_team"}, {"enabled", true}, {"channels", Json::array({"in_app"})}};
            if (!teamMemberIds.isEmpty()) {
                action["member_ids"] = choiceTextList(teamMemberIds);
                action["roles"] = Json::array();
            }
            additional.push_back(action);
        }
        if (updateField && !fieldUpdateConfigured && fieldValue)
            additional.push_back(Json{{"type", "update_field"},
                                      {"enabled", true},
                                      {"field", fieldName.toStdString()},
                                      {"value", fieldValue->toStdString()}});
        if (requestReview && !reviewConfigured) {
            Json action{{"type", "request_review"}, {"enabled", true}, {"delay_hours", 24}};
            if (!reviewers.isEmpty()) action["recipient_emails"] = choiceTextList(reviewers);
            additional.push_back(action);
        }
        if (sendContract && !contractConfigured && contractTemplateId) {
            Json action{{"type", "send_contract"},
                        {"enabled", true},
                        {"contract_template_id", contractTemplateId->toStdString()}};
            if (contractEmailTemplateSlug)
                action["email_template_slug"] = contractEmailTemplateSlug->toStdString();
            if (!contracts.isEmpty()) action["recipient_emails"] = choiceTextList(contracts);
            additional.push_back(action);
        }
    }

    Json overrides = Json::object();
    if (notifyTeam && (teamConfigured || defaultsSaved))
        overrides["notify_team"] = Json{{"member_ids", choiceTextList(teamMemberIds)}};
    if (notifyClient && !clients.isEmpty() &&
        (emailNotificationConfigured || (defaultsSaved && !emailConfigured)))
        overrides["notify_client"] = Json{{"emails", choiceTextList(clients)}};
    if (sendContract && !contracts.isEmpty() && (contractConfigured || defaultsSaved))
        overrides["send_contract"] = Json{{"emails", choiceTextList(contracts)}};
    if (requestReview && !reviewers.isEmpty() && (reviewConfigured || defaultsSaved))
        overrides["request_review"] = Json{{"emails", choiceTextList(reviewers)}};

    if (autoSchedule) {
        Json list = Json::array();
        for (const ActivityPreviewItem& item : activities.value_or(std::vector<ActivityPreviewItem>{}))
            list.push_back(item.toOverrideJson());
        result.activityOverrides = JsonValue(list);
    }
    if (!overrides.empty()) result.recipientOverrides = JsonValue(overrides);
    if (!additional.empty()) result.additionalActions = JsonValue(additional);
    return result;
}

}  // namespace hm
