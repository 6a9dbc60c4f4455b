#pragma once

#include <QDateTime>
#include <QFrame>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace hm {

// The cover over the whole application while the backend is being updated; "Try again" is offered once
// maintenance has lasted 30 seconds.
class MaintenanceOverlay : public QWidget {
public:
    // `since`: when maintenance began (none counts as now); `now` for the elapsed time.
    MaintenanceOverlay(std::optional<QDateTime> since, QDateTime now, QWidget* parent = nullptr);

    bool retryOffered() const { return retryOffered_; }
    std::function<void()> onTryAgain;  // ends maintenance mode (the manager's dismiss by default)
    static constexpr qint64 kRetryAfterMs = 30000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void offerRetry();

    bool retryOffered_ = false;
    QLabel* description_;
    QPushButton* retry_;
    QTimer* timer_;
};

// The amber strip while a platform administrator acts as another user.
class ImpersonationBanner : public QFrame {
public:
    ImpersonationBanner(const QString& impersonatedUserName, QWidget* parent = nullptr);
    std::function<void()> onSwitchUser;
    std::function<void()> onStop;
    static QString viewingAsText(const QString& name);
};

}  // namespace hm
