#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/json/json_fwd.h"
#include "presentation/features/bid_packages/bid_package_hooks.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// A file the user picked, with its content.
struct BidPackagePickedFile {
    QString name;
    std::optional<QByteArray> bytes;
};

// One bid package: its files, every invited sub's bid with price, days, note and link, the lowest price and
// the winner; while it is open, files are attached and removed, subs invited, a bid awarded or the package
// closed. Every change answers with the whole package, which replaces the one shown.
class BidPackageDetailScreen : public QWidget {
public:
    BidPackageDetailScreen(state::ProviderContainer& container, QString projectId, QString packageId,
                           BidPackageHooks hooks, PageHandle page = {}, QWidget* parent = nullptr);
    ~BidPackageDetailScreen() override;

    QCoro::Task<> reload();
    QCoro::Task<> award(Json bid);
    QCoro::Task<> closeWithoutWinner();
    QCoro::Task<> invite();
    QCoro::Task<> attach();
    QCoro::Task<> removeFile(QString fileId);
    bool isBusy() const { return busy_; }
    const std::optional<Json>& package() const;

    // Replaced by tests: the yes/no question, the sub picker (the chosen id) and the file picker.
    std::function<QCoro::Task<bool>(QWidget*, QString question)> confirm;
    std::function<QCoro::Task<std::optional<QString>>(QWidget*, QList<Json> candidates, QString emptyText)>
        pickSub;
    std::function<std::optional<BidPackagePickedFile>(QWidget*)> pickFile;

private:
    // Every load and change goes through here. The caller names `operation` before awaiting and keeps it
    // until the run is over: a callable made inside the awaited call is miscompiled by some compilers.
    QCoro::Task<> run(const std::function<QCoro::Task<Json>()>& operation);
    void render();
    QWidget* buildBid(const Json& bid, bool open);

    state::ProviderContainer& container_;
    QString projectId_;
    QString packageId_;
    BidPackageHooks hooks_;
    PageHandle page_;
    QVBoxLayout* body_;
    struct Package;
    std::unique_ptr<Package> package_;
    bool busy_ = false;
};

}  // namespace hm
