#pragma once

#include <QDebug>
#include <QList>
#include <QString>
#include <optional>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/project/notification_preview.h"
#include "data/models/quotes/workflow_email_template.h"

namespace hm {

// The company's workflow e-mail templates a stage move may send with (GET
// "/kanban-stages/workflow-email-templates"); dropped when nothing watches it.
extern const state::FutureProvider<QList<WorkflowEmailTemplateOption>> workflowEmailTemplatesProvider;

// Which rendered notification to ask for: a stage action for one job, with a template or the default.
struct NotificationPreviewKey {
    QString actionType;
    std::optional<QString> projectId;
    QString stageId;
    std::optional<QString> templateId;
    std::optional<QString> templateSlug;
    bool operator==(const NotificationPreviewKey&) const = default;
};

inline size_t qHash(const NotificationPreviewKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.actionType, key.projectId.value_or(QString()), key.stageId,
                      key.templateId.value_or(QString()), key.templateSlug.value_or(QString()));
}

inline QDebug operator<<(QDebug debug, const NotificationPreviewKey& key) {
    QDebugStateSaver saver(debug);
    debug.nospace() << key.actionType << " stage " << key.stageId;
    return debug;
}

// POST "/kanban-stages/{stage}/notification-preview": the notification as the client would receive it.
using NotificationPreviewFamily = state::FutureProviderFamily<NotificationPreview, NotificationPreviewKey>;
extern const NotificationPreviewFamily notificationPreviewProvider;

}  // namespace hm
