#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <exception>
#include <memory>

#include "presentation/features/bid_packages/bid_package_hooks.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// A job's bid packages with their price summary, and the way to send a new one. Reloads whenever a page it
// opened closes.
class BidPackagesScreen : public QWidget {
public:
    BidPackagesScreen(state::ProviderContainer& container, QString projectId, BidPackageHooks hooks,
                      PageHandle page = {}, QWidget* parent = nullptr);
    ~BidPackagesScreen() override;

    QCoro::Task<> load();
    void openEditor();
    void openPackage(const QString& packageId);

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    BidPackageHooks hooks_;
    QVBoxLayout* listHost_;
    struct Packages;
    std::unique_ptr<Packages> packages_;
    std::exception_ptr failure_;
};

}  // namespace hm
