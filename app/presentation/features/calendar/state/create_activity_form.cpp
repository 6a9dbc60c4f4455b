#include "presentation/features/calendar/state/create_activity_form.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/utils/decimal_rounding.h"

namespace hm {

int CreateActivityForm::shownTab() const {
    return std::clamp(activeTab, 0, int(linked.size()));
}

QString CreateActivityForm::nextActivityTypeKey(const QStringList& companyTypeKeys) const {
    QStringList used{typeKey};
    for (const LinkedActivityDraft& draft : linked) used.append(draft.typeKey);
    QStringList candidates = companyTypeKeys;
    candidates << QStringLiteral("template") << QStringLiteral("install") << QStringLiteral("repair")
               << QStringLiteral("inspection") << QStringLiteral("delivery");
    for (const QString& candidate : candidates)
        if (!used.contains(candidate)) return candidate;
    return QStringLiteral("install");
}

void CreateActivityForm::addLinkedActivity(const QStringList& companyTypeKeys) {
    if (int(linked.size()) >= kMaxLinkedActivities) return;
    QDate latest = date;
    for (const LinkedActivityDraft& draft : linked)
        if (draft.date > latest) latest = draft.date;
    LinkedActivityDraft draft;
    draft.typeKey = nextActivityTypeKey(companyTypeKeys);
    draft.date = latest.addDays(7);
    draft.offsetDaysText = QString::number(date.daysTo(draft.date));
    linked.push_back(std::move(draft));
    activeTab = int(linked.size());
}

void CreateActivityForm::removeLinkedActivity(int index) {
    if (index < 0 || index >= int(linked.size())) return;
    linked.erase(linked.begin() + index);
    activeTab = linked.empty() ? 0 : std::clamp(index + 1, 1, int(linked.size()));
}

void CreateActivityForm::moveMainDate(QDate newDate) {
    const qint64 days = date.daysTo(newDate);
    date = newDate;
    if (days == 0) return;
    for (LinkedActivityDraft& draft : linked) draft.date = draft.date.addDays(days);
}

QString activityTimeText(QTime time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

std::optional<int> durationMinutesFromText(const QString& text, bool inHours) {
    if (inHours) {
        static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
        if (!decimal.match(text).hasMatch()) return std::nullopt;
        return int(roundHalfAwayFromZero(text.toDouble() * 60.0, 0));
    }
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const int minutes = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return minutes;
}

std::optional<DurationUnitSwitch> switchDurationUnit(const QString& text, bool toHours) {
    if (text.isEmpty()) return std::nullopt;
    if (!toHours) {
        const std::optional<int> minutes = durationMinutesFromText(text, true);
        if (!minutes) return std::nullopt;
        return DurationUnitSwitch{QString::number(*minutes), *minutes};
    }
    const std::optional<int> minutes = durationMinutesFromText(text, false);
    if (!minutes) return std::nullopt;
    const QString hours = *minutes % 60 == 0 ? QString::number(*minutes / 60)
                                             : QString::number(double(*minutes) / 60.0, 'f', 1);
    return DurationUnitSwitch{hours, *minutes};
}

std::optional<int> calculateCreateActivityDialogWidth(bool wide, int screenWidth) {
    if (!wide) return std::nullopt;
    return std::clamp(int(std::lround(screenWidth * 0.9)), 640, 1120);
}

}  // namespace hm
