#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

class QPushButton;

namespace hm {

// Shown in place of a screen (or in the rail's dialog) when the role lacks a permission: re-check the
// permissions, ask the administrators for access, or go back.
class AccessDeniedWall : public QWidget {
public:
    // What the wall needs from the session and the backend; the session area registers them.
    struct Services {
        // POST "/access-requests"; the answer's "message" text or none. Throws on failure.
        std::function<QCoro::Task<std::optional<QString>>(QString permission)> requestAccess{};
        std::function<QCoro::Task<>()> checkAuthStatus{};
        std::function<void()> goBack{};  // the default back action (router back, else "/dashboard")
    };
    static void setServices(Services services);

    AccessDeniedWall(QString resource, QString permission, QString backLabel,
                     std::function<void()> backAction, QWidget* parent = nullptr);

    bool isSending() const { return sending_; }
    bool isRefreshing() const { return refreshing_; }
    QCoro::Task<> requestAccess();
    QCoro::Task<> checkPermissions();

private:
    void refreshButtons();

    QString resource_;
    QString permission_;
    std::function<void()> backAction_;
    bool sending_ = false;
    bool refreshing_ = false;
    QPushButton* request_;
    QPushButton* refresh_;
};

}  // namespace hm
