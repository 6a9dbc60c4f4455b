#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/state/async_value.h"
#include "data/models/department.h"
#include "data/models/team_member.h"

class QVBoxLayout;

namespace hm {

class AppBottomSheet;

using ParticipantTeamState = state::AsyncValue<QList<TeamMember>>;

// Where the picker and the field get the company's team and departments. Each loader publishes the state
// as it changes through the callback it is given (the app wires them to the shared team and department
// holders, so the field and the sheet read the same list).
struct ParticipantSources {
    std::function<void(const QString& companyId, std::function<void(ParticipantTeamState)>)> loadTeam;
    std::function<void(const QString& companyId, std::function<void(QList<Department>)>)> loadDepartments;
};

// The sheet's content: a search box and one check row per pickable member, grouped by the departments
// that handle the activity type and then by role. Nothing reaches the caller before Done.
class ParticipantPickerSheet : public QWidget {
    Q_OBJECT
public:
    ParticipantPickerSheet(QList<qint64> initialIds, QString companyId,
                           std::optional<QString> activityTypeKey, const ParticipantSources& sources,
                           QWidget* parent = nullptr);

    void showTeam(const ParticipantTeamState& state);
    void showDepartments(const QList<Department>& departments);
    void setQuery(const QString& query);
    void toggle(qint64 userId, bool checked);

    const QList<qint64>& chosenIds() const { return localIds_; }
    // The ids of the member rows in the order shown, and the group headers' titles.
    QList<qint64> shownIds() const { return shownIds_; }
    QStringList headers() const { return headers_; }
    // "loading", "list", "no-results" or "no-members".
    QString body() const { return body_; }

signals:
    void done(const QList<qint64>& ids);

private:
    void rebuild();
    QWidget* memberRow(const TeamMember& member, qint64 userId);

    QList<qint64> localIds_;
    std::optional<QString> activityTypeKey_;
    std::optional<QList<TeamMember>> lastTeam_;
    bool teamLoading_ = true;
    QList<Department> departments_;
    QString query_;
    QVBoxLayout* list_ = nullptr;
    QWidget* listHost_ = nullptr;
    QList<qint64> shownIds_;
    QStringList headers_;
    QString body_;
};

// Opens the picker as a sheet over the window of `context`; the ids chosen with Done, or none when the
// sheet was dismissed any other way.
QCoro::Task<std::optional<QList<qint64>>> showParticipantsPicker(QWidget* context,
                                                                 std::optional<QString> activityTypeKey,
                                                                 QString companyId, QList<qint64> ids,
                                                                 ParticipantSources sources);

}  // namespace hm
