#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

namespace hm {

class AuthSession;
class PermissionNotifier;
class PermissionRequestScaffold;

// Explains why the app wants the location and then asks once; granted or refused, the user moves on.
class LocationPermissionScreen : public QWidget {
public:
    LocationPermissionScreen(std::shared_ptr<PermissionNotifier> permissions, const AuthSession& session,
                             std::function<void(const QString&)> go, QWidget* parent = nullptr);
    ~LocationPermissionScreen() override;

    PermissionRequestScaffold* page() const { return page_; }
    QCoro::Task<void> requestPermission();

private:
    std::shared_ptr<PermissionNotifier> permissions_;
    const AuthSession& session_;
    std::function<void(const QString&)> go_;
    PermissionRequestScaffold* page_ = nullptr;
    bool busy_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hm
