#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/features/time_clock/review_approve_dialog.h"

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The office's inbox of flagged time entries, on the company's wall clock: each card approves (unchanged
// or with corrected times and break) or rejects its entry. One resolution runs at a time.
class TimeClockReviewScreen : public QWidget {
public:
    struct Approval {
        time_clock_office_rules::ReviewChoice choice;
        QString note;  // trimmed
    };
    struct Hooks {
        // The approve dialog; none when cancelled.
        std::function<std::optional<Approval>(QWidget*, ReviewApproveDialog::Setup)> approve;
        // The reject question; the trimmed note, none when cancelled.
        std::function<std::optional<QString>(QWidget*)> reject;
        DateTimePickerField::Picker picker;
    };
    TimeClockReviewScreen(state::ProviderContainer& container, Hooks hooks = {}, QWidget* parent = nullptr);

    // 1 column below 900 px, 2 from 900, 3 from 1200, 4 from 1536.
    static int columnsFor(int width);

    bool isResolving() const { return resolving_; }
    QCoro::Task<void> approve(TimeEntry entry, bool startAdjusting);
    QCoro::Task<void> reject(TimeEntry entry);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showList();
    QWidget* reviewCard(const TimeEntry& entry);
    QCoro::Task<void> resolve(TimeEntry entry, QString action, std::optional<QString> note,
                              time_clock_office_rules::ReviewCorrection correction);
    QString zone() const;
    QString hourSkeleton() const;

    state::ProviderContainer& container_;
    Hooks hooks_;
    bool resolving_ = false;
    int columns_ = 0;
    QStackedWidget* body_;
    QVBoxLayout* list_;
};

}  // namespace hm
