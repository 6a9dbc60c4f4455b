#include "presentation/features/projects_board/project_table_columns.h"

#include <QDate>

#include "data/models/project/project_extensions.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"

namespace hm {

namespace {

const QString kTableDash = QStringLiteral("\u2014");
const QString kTableLast = QString(QChar(0xFFFF));

QString tableTextOr(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? *text : kTableDash;
}

QVariant tableTextSort(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? QVariant(text->toLower()) : QVariant(kTableLast);
}

QVariant tableDateSort(const std::optional<DateTime>& date) {
    return date ? QVariant(date->toQDateTime()) : QVariant(QDateTime(QDate(9999, 1, 1), QTime(0, 0)));
}

std::optional<QString> tableClientName(const Project& project) {
    if (project.client && !project.client->name.isEmpty()) return project.client->name;
    return std::nullopt;
}

std::optional<QString> tablePersonName(const std::optional<User>& person) {
    if (person && !person->name.isEmpty()) return person->name;
    return std::nullopt;
}

// The job types' names as stored, not translated, as the company typed them.
QString tableTypeNames(const Project& project) {
    QStringList names;
    for (const ProjectType& type : project.projectTypes) names << type.name;
    return names.join(QStringLiteral(", "));
}

}  // namespace

QString projectPriorityText(ProjectPriority priority) {
    const AppLocalizations& t = uiTexts();
    switch (priority) {
        case ProjectPriority::low:
            return t.low();
        case ProjectPriority::medium:
            return t.projectPriorityMedium();
        case ProjectPriority::high:
            return t.high();
        case ProjectPriority::urgent:
            return t.urgent();
    }
    return {};
}

QStringList defaultProjectTableColumns() {
    return {QStringLiteral("code"),     QStringLiteral("title"),     QStringLiteral("client"),
            QStringLiteral("stage"),    QStringLiteral("priority"),  QStringLiteral("total_value"),
            QStringLiteral("deadline"), QStringLiteral("created_at")};
}

QString projectTableDate(const std::optional<DateTime>& date) {
    if (!date) return kTableDash;
    const QDate day = date->toQDateTime().toLocalTime().date();
    return QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year());
}

QString projectColumnLabel(const QString& key) {
    const AppLocalizations& t = uiTexts();
    if (key == u"code") return t.code();
    if (key == u"title") return t.title();
    if (key == u"client") return t.client();
    if (key == u"stage") return t.currentStage();
    if (key == u"priority") return t.priority();
    if (key == u"total_value") return t.totalValue();
    if (key == u"deadline") return t.deadline();
    if (key == u"project_types") return t.projectType();
    if (key == u"salesperson") return t.salesperson();
    if (key == u"assigned_to") return t.assignedTo();
    if (key == u"address") return t.supplierAddress();
    if (key == u"created_at") return t.createdAt();
    return key;
}

QString projectColumnText(const QString& key, const Project& project, bool moneyVisible) {
    if (key == u"code") return tableTextOr(project.code);
    if (key == u"title") return localizedTitle(project, projectTexts());
    if (key == u"client") return tableTextOr(tableClientName(project));
    if (key == u"stage") return projectListStageName(project);
    if (key == u"priority") return projectPriorityText(project.priority);
    if (key == u"total_value") {
        if (!moneyVisible) return QStringLiteral("***");
        const double value = project.estimatedValue.value_or(0);
        return value > 0 ? QLocale().toCurrencyString(value) : kTableDash;
    }
    if (key == u"deadline") return projectTableDate(project.deadline);
    if (key == u"project_types") {
        const QString names = tableTypeNames(project);
        return names.isEmpty() ? kTableDash : names;
    }
    if (key == u"salesperson") return tableTextOr(tablePersonName(project.salesperson));
    if (key == u"assigned_to") return tableTextOr(tablePersonName(project.assignedUser));
    if (key == u"address") return tableTextOr(fullAddress(project));
    if (key == u"created_at") return projectTableDate(project.createdAt);
    return kTableDash;
}

QVariant projectColumnSortValue(const QString& key, const Project& project) {
    if (key == u"code") return tableTextSort(project.code);
    if (key == u"title") return localizedTitle(project, projectTexts()).toLower();
    if (key == u"client") return tableTextSort(tableClientName(project));
    if (key == u"stage") return static_cast<int>(project.stage);
    if (key == u"priority") return static_cast<int>(project.priority);
    if (key == u"total_value") return project.estimatedValue.value_or(0);
    if (key == u"deadline") return tableDateSort(project.deadline);
    if (key == u"project_types") return tableTypeNames(project).toLower();
    if (key == u"salesperson") return tableTextSort(tablePersonName(project.salesperson));
    if (key == u"assigned_to") return tableTextSort(tablePersonName(project.assignedUser));
    if (key == u"address") return tableTextSort(fullAddress(project));
    if (key == u"created_at") return tableDateSort(project.createdAt);
    return QString();
}

int compareProjectColumnValues(const QVariant& a, const QVariant& b) {
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less) return -1;
    if (order == QPartialOrdering::Greater) return 1;
    return 0;
}

}  // namespace hm
