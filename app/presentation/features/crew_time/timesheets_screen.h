#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

#include "data/json/json_value.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The office's week-by-week review of clocked hours: each person's days and the backend's regular,
// overtime and double-time split, what still blocks the week, approval for one or many, and reopening.
// Weeks are stepped in calendar days, so a daylight-saving change never moves the week off its Monday.
class TimesheetsScreen : public QWidget {
public:
    struct Hooks {
        // Opens the time policy sheet and returns once it is closed.
        std::function<QCoro::Task<void>(QWidget*)> openRules;
        std::function<void(const QString& route)> push;
    };

    explicit TimesheetsScreen(state::ProviderContainer& container, Hooks hooks = {},
                              QWidget* parent = nullptr);

    QCoro::Task<void> load();
    QCoro::Task<void> approve(QList<qint64> userIds);
    QCoro::Task<void> reopen(qint64 userId);
    QCoro::Task<void> openRules();
    // -1: the previous week, +1: the next.
    void move(int delta);

    QDate weekStart() const { return weekStart_; }
    const QList<qint64>& selection() const { return selection_; }
    bool busy() const { return busy_; }

private:
    void rebuild();
    void setSelected(qint64 userId, bool selected);

    state::ProviderContainer& container_;
    Hooks hooks_;
    QDate weekStart_;
    std::optional<JsonValue> data_;
    std::exception_ptr error_;
    QList<qint64> selection_;
    bool busy_ = false;
    // Only the newest load may change what is shown: an older week's late answer is set aside.
    quint64 loadGeneration_ = 0;
    QLabel* weekLabel_;
    QLabel* ruleLine_;
    QStackedWidget* body_;
    QLabel* failure_;
    QVBoxLayout* list_;
    QPushButton* approveSelected_;
};

}  // namespace hm
