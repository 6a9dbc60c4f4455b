#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace hm {
namespace router {
class Router;
}

// Tells any view that cares that the application navigated, and which route is on top now.
class NavigationPulse : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<QString>& currentRoute() const { return current_; }

    void didPush(const QString& route, const std::optional<QString>& previous);
    void didPop(const QString& route, const std::optional<QString>& previous);
    void didRemove(const QString& route, const std::optional<QString>& previous);
    void didReplace(const std::optional<QString>& newRoute, const std::optional<QString>& oldRoute);

    // Follows a router's page stack: a longer stack is a push, a shorter one a pop, another top page of
    // the same depth a replacement. Watching another router stops watching the first.
    void watch(router::Router* router);

signals:
    void changed();

private:
    void followRouter();

    std::optional<QString> current_;
    router::Router* router_ = nullptr;
    QMetaObject::Connection routerConnection_;
    QStringList stack_;
};

// The application's one pulse, created on first use and kept for the run.
NavigationPulse& navigationPulse();

}  // namespace hm
