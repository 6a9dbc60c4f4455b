#pragma once

#include <QHostAddress>
#include <QString>
#include <memory>

#include "demo_auth.h"
#include "demo_collections.h"
#include "demo_routes.h"
#include "support/fake_backend.h"

namespace hm::demo {

// The demo backend: the fake backend serving the seeded collections and the areas' endpoints (demo_areas.h)
// under "/api/v1" behind sign-in.
class DemoServer {
public:
    // Loads <seedFolder>/collections/*.json and <seedFolder>/users.json; false with `error` on failure.
    bool load(const QString& seedFolder, QString* error);
    // Listens on the address and port (0: any free port); false with `error` on failure.
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    QString apiUrl() const { return backend_ ? backend_->apiUrl() : QString(); }

private:
    using Handler = test::FakeBackend::Handler;

    void addRoutes();
    void addCollectionRoutes();

    QString seedFolder_;
    std::unique_ptr<test::FakeBackend> backend_;
    std::unique_ptr<DemoRoutes> routes_;
    DemoCollections collections_;
    DemoAuth auth_;
};

}  // namespace hm::demo
