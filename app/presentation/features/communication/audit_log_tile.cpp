#include "presentation/features/communication/audit_log_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/communication/communication_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

struct EventLook {
    char16_t icon;
    QColor color;
};

EventLook eventLook(const std::optional<QString>& event, const QWidget* context) {
    const HmColors& colors = hmColors(context);
    if (event == QStringLiteral("created")) return {Glyph::addCircleOutline, QColor(0xFF43A047)};
    if (event == QStringLiteral("deleted") || event == QStringLiteral("soft_deleted"))
        return {Glyph::deleteIcon, colors[u"danger"]};
    return {Glyph::edit, colors[u"primary"]};
}

}  // namespace

QString AuditLogTile::fieldName(const QString& key) {
    QString name = key;
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

QString AuditLogTile::valueText(const std::optional<JsonValue>& value) {
    static const QString dash = QStringLiteral("—");
    if (!value || value->isNull()) return dash;
    const Json& json = value->get();
    if (json.is_string()) {
        const QString text = QString::fromStdString(json.get<std::string>());
        return text.isEmpty() ? dash : text;
    }
    return QString::fromStdString(json.dump());
}

QString AuditLogTile::eventLabel(const std::optional<QString>& event,
                                 const std::optional<QString>& description) {
    if (!event) return description.value_or(QString());
    if (*event == QStringLiteral("created")) return uiText(&AppLocalizations::created, "Created");
    if (*event == QStringLiteral("updated")) return uiText(&AppLocalizations::updated, "Updated");
    if (*event == QStringLiteral("deleted") || *event == QStringLiteral("soft_deleted"))
        return uiText(&AppLocalizations::deleted, "Deleted");
    return *event;
}

QString AuditLogTile::subjectTypeLabel(const QString& type) {
    const AppLocalizations& texts = uiTexts();
    if (type == QStringLiteral("Client")) return texts.client();
    if (type == QStringLiteral("Project")) return texts.requisitionProject();
    if (type == QStringLiteral("Quote")) return texts.quote();
    if (type == QStringLiteral("Order")) return texts.order();
    if (type == QStringLiteral("Invoice")) return texts.invoice();
    if (type == QStringLiteral("Payment")) return texts.qbRecEntityPayment();
    if (type == QStringLiteral("Contract")) return texts.contractLabel();
    if (type == QStringLiteral("ClientReview")) return texts.clientReviewLabel();
    if (type == QStringLiteral("ScheduledActivity")) return texts.activity();
    return type;
}

QString AuditLogTile::title(const AuditLog& log) {
    const QString kind = subjectTypeLabel(log.subjectType);
    return log.subjectLabel && !log.subjectLabel->isEmpty() ? kind + QLatin1Char(' ') + *log.subjectLabel
                                                            : kind;
}

AuditLogTile::AuditLogTile(const AuditLog& log, QWidget* parent) : QFrame(parent) {
    const HmColors& colors = hmColors(this);
    const EventLook look = eventLook(log.event, this);
    setObjectName(QStringLiteral("auditLogTile"));
    setStyleSheet(QStringLiteral("#auditLogTile { border: 1px solid %1; border-radius: 8px; }")
                      .arg(AppColors::css(AppColors::withAlpha(colors[u"line"], 0.5))));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(look.icon, 18, look.color));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto* titleLabel = communicationLabel(title(log), TextRole::titleSmall, this);
    titleLabel->setObjectName(QStringLiteral("auditTitle"));
    titleRow->addWidget(titleLabel, 1);
    auto* event =
        communicationLabel(eventLabel(log.event, log.description), TextRole::labelSmall, this, look.color);
    event->setObjectName(QStringLiteral("auditEvent"));
    titleRow->addWidget(event);
    column->addLayout(titleRow);

    auto* byRow = new QHBoxLayout;
    byRow->setSpacing(4);
    auto* person = new QLabel(this);
    person->setPixmap(glyphPixmap(Glyph::personOutline, 14, colors[u"muted"]));
    byRow->addWidget(person);
    const QString causer = log.causerName.value_or(uiText(&AppLocalizations::themeSystem, "System"));
    auto* by = communicationLabel(
        uiTexts().activityBy(causer) + QStringLiteral(" · ") + communicationTime(log.createdAt),
        TextRole::bodySmall, this, colors[u"muted"]);
    by->setObjectName(QStringLiteral("auditBy"));
    byRow->addWidget(by, 1);
    column->addLayout(byRow);

    for (const AuditChange& change : log.changes()) {
        auto* line =
            communicationLabel(fieldName(change.field) + QStringLiteral(": ") + valueText(change.oldValue) +
                                   QStringLiteral(" → ") + valueText(change.newValue),
                               TextRole::bodySmall, this);
        line->setObjectName(QStringLiteral("auditChange"));
        line->setWordWrap(true);
        line->setMaximumHeight(line->fontMetrics().lineSpacing() * 2 + 2);
        column->addWidget(line);
    }
    row->addLayout(column, 1);
}

}  // namespace hm
