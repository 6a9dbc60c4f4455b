#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/scheduling/scheduled_activity.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// A client's (or a bill-to account's) calendar activities as the activities card groups them.
struct ActivityGroups {
    QList<ScheduledActivity> upcoming;  // soonest first, undated last
    QList<ScheduledActivity> past;      // latest first, undated last
};

// The "Scheduled Activities" card of the client page and of the account page: upcoming activities, then the
// ten latest past ones (all on request), and a button that schedules a new one.
class ClientActivitiesSection : public QWidget {
    Q_OBJECT

public:
    // Opens the activity creation dialog, for the client when one is given; true when an activity was made.
    using CreateDialog = std::function<QCoro::Task<bool>(QWidget* context, std::optional<QString> clientId)>;
    static void setCreateDialog(CreateDialog dialog);

    ClientActivitiesSection(state::ProviderContainer& container, qint64 clientId, QWidget* parent = nullptr);
    // The account page's variant: the account's activities, created without a client.
    static ClientActivitiesSection* forAccount(state::ProviderContainer& container, const QString& accountId,
                                               QWidget* parent = nullptr);

    static constexpr int kPastShown = 10;
    // Not completed or cancelled and dated today or later (or undated) is upcoming; everything else is past.
    static ActivityGroups split(const QList<ScheduledActivity>& activities, const QDate& today);

    QCoro::Task<> addActivity();

private:
    ClientActivitiesSection(state::ProviderContainer& container, QString clientId, QString accountId,
                            QWidget* parent);
    void render();
    QWidget* row(const ScheduledActivity& activity, bool dimmed);
    QWidget* groupHeader(char16_t icon, const QString& title, const QColor& color);
    void reload();

    state::ProviderContainer& container_;
    QString clientId_;
    QString accountId_;
    bool showAllPast_ = false;
    QVBoxLayout* body_;
};

}  // namespace hm
