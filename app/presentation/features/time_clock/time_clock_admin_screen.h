#pragma once

#include <QSet>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/scheduling/time_entry.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The office's view of everybody's time: a period, its totals, a filter by employee, and employee cards
// that open into days and entries on the company's wall clock. Entries are added and corrected through
// the entry dialog, which refreshes what this screen watches.
class TimeClockAdminScreen : public QWidget {
public:
    struct Hooks {
        std::function<void(const QString& route)> push;
        std::function<std::optional<QDate>(QWidget*, QDate initial, QDate first, QDate last)> pickDate;
        // Opens the entry dialog without waiting for it; none creates an entry.
        std::function<void(QWidget*, std::optional<TimeEntry>, QString companyZone)> openEntry;
    };
    TimeClockAdminScreen(state::ProviderContainer& container, Hooks hooks = {}, QWidget* parent = nullptr);

    const time_clock_office_rules::DayPeriod& period() const { return period_; }
    QString preset() const { return preset_; }
    std::optional<QString> selectedUserId() const { return selectedUserId_; }

    void applyPreset(const QString& key);
    void pickCustomRange();
    void selectUser(const QString& userId);
    void clearUser();
    void toggleUser(const QString& userId);
    void toggleEntry(const QString& entryId);
    void refresh();

private:
    void watchPeriod();
    void showAll();
    void showBadge();
    QWidget* periodCard();
    QWidget* summarySection(const QList<TimeEntrySummaryItem>& items);
    QWidget* entriesByUser(const QList<TimeEntry>& entries);
    QWidget* chipStrip(const QList<QWidget*>& chips);
    QString zone() const;

    state::ProviderContainer& container_;
    Hooks hooks_;
    time_clock_office_rules::DayPeriod period_;
    QString preset_ = QStringLiteral("this_week");
    std::optional<QString> selectedUserId_;
    QSet<QString> expandedUsers_;
    QSet<QString> expandedEntries_;
    state::Watcher* periodWatcher_;
    QToolButton* badge_;
    QVBoxLayout* column_;
};

}  // namespace hm
