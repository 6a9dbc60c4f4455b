#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

namespace hm {

// One further visit planned together with the main activity (a crew day, a later inspection).
struct LinkedActivityDraft {
    QString typeKey;
    QDate date;
    std::optional<QTime> time;
    std::optional<int> durationMinutes;
    bool durationInHours = false;
    bool syncToGoogle = true;
    QString durationText;
    QString offsetDaysText;  // days after the main date, shown in template mode
    QString notes;
    QList<qint64> participantIds;
};

// Everything the create-activity dialog holds until Create. Dates are calendar days: the dialog opens on
// "now", but drafts and moves step by dates, never by seconds.
struct CreateActivityForm {
    static constexpr int kMaxLinkedActivities = 10;

    std::optional<QString> clientId;  // the client the dialog was opened for
    QString typeKey = QStringLiteral("template");
    QDate date;
    std::optional<QTime> time;
    bool scheduleLater = false;
    std::optional<int> durationMinutes;
    bool durationInHours = false;
    QString durationText;
    std::optional<QString> projectId;
    std::optional<QString> projectLabel;
    std::optional<qint64> assignedTo;
    QString notes;
    QString address;
    QList<qint64> participantIds;
    QStringList areaIds;
    std::optional<QString> phaseId;
    bool syncToGoogle = true;
    std::vector<LinkedActivityDraft> linked;
    int activeTab = 0;  // 0: the main activity; i: linked[i - 1]

    bool hasProject() const { return projectId && !projectId->isEmpty(); }
    // The tab to show: activeTab within 0..number of drafts.
    int shownTab() const;
    // The key for a new draft: the first of the company's active types, then the built-in candidates, not
    // yet used by this form; "install" when all are.
    QString nextActivityTypeKey(const QStringList& companyTypeKeys) const;
    // A draft a week after the latest date of the form, with its offset filled in, selected.
    void addLinkedActivity(const QStringList& companyTypeKeys);
    // Drops a draft and selects the tab that moved into its place (or the last / the main one).
    void removeLinkedActivity(int index);
    // A new main date; every draft moves by the same number of calendar days.
    void moveMainDate(QDate newDate);
};

// "HH:mm" on a 24-hour clock, both parts padded.
QString activityTimeText(QTime time);

// The duration field: minutes from its text (hours may carry one decimal point), none when it does not read.
std::optional<int> durationMinutesFromText(const QString& text, bool inHours);
// Switching the unit: the new text and the minutes to report; none when the text is empty or does not read.
struct DurationUnitSwitch {
    QString text;
    int minutes = 0;
};
std::optional<DurationUnitSwitch> switchDurationUnit(const QString& text, bool toHours);

// The dialog's width: 90 % of the screen within 640..1120 when wide, none (as wide as it needs) otherwise.
std::optional<int> calculateCreateActivityDialogWidth(bool wide, int screenWidth);

}  // namespace hm
