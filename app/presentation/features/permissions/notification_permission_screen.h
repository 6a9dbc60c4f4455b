#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

namespace hm {

class AuthSession;
class PermissionNotifier;
class PermissionRequestScaffold;

// Explains what notifications bring and asks for them; the user moves on whatever the answer, a failed
// request included.
class NotificationPermissionScreen : public QWidget {
public:
    NotificationPermissionScreen(std::shared_ptr<PermissionNotifier> permissions, const AuthSession& session,
                                 std::function<void(const QString&)> go, QWidget* parent = nullptr);

    PermissionRequestScaffold* page() const { return page_; }
    QCoro::Task<void> requestPermission();

private:
    std::shared_ptr<PermissionNotifier> permissions_;
    const AuthSession& session_;
    std::function<void(const QString&)> go_;
    PermissionRequestScaffold* page_ = nullptr;
};

}  // namespace hm
