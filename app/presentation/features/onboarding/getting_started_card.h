#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/network/json_fwd.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider_subscription.h"
#include "presentation/features/onboarding/sample_trades.h"

class QPushButton;

namespace hm {

class ApiClient;
class AuthNotifier;

namespace state {
class ProviderContainer;
}

// How the card asks and where it leads; each absent hook takes the app's own (the sheet, the dialog, the
// shell's navigation).
struct GettingStartedCardHooks {
    std::function<QCoro::Task<std::optional<GsSampleTrade>>(QWidget* context, QList<GsSampleTrade> trades)>
        pickSample;
    std::function<QCoro::Task<bool>(QWidget* context)> confirmRemove;
    std::function<void(const QString& location)> open;
};

// The home page's checklist for a company's owner or administrator: the first open step, a sample job to
// look around with, and hiding the list for good. Shows nothing for anyone else or once nothing is left.
class GettingStartedCard : public QWidget {
    Q_OBJECT
public:
    explicit GettingStartedCard(state::ProviderContainer& container, GettingStartedCardHooks hooks = {},
                                const state::NotifierProvider<AuthNotifier>* auth = nullptr,
                                QWidget* parent = nullptr);
    ~GettingStartedCard() override;

    bool isBusy() const { return busy_; }
    // Whether the card shows anything at all.
    bool isShown() const { return shown_; }
    QPushButton* sampleButton() const { return sample_; }
    QPushButton* hideButton() const { return hide_; }

    QCoro::Task<void> pickSample();
    QCoro::Task<void> addSample(GsSampleTrade trade);
    QCoro::Task<void> confirmRemoveSample(Json sample);
    QCoro::Task<void> hideChecklist();

private:
    void watchCompany();
    void render();
    std::optional<QString> companyId() const;
    // Runs one card action with the buttons held; a request failure is shown, the status fetched again.
    QCoro::Task<void> guard(std::function<QCoro::Task<void>()> action);
    static QCoro::Task<void> writeSettings(std::shared_ptr<ApiClient> client, QString companyId,
                                           Json settings);
    QCoro::Task<void> createSample(QString companyId, GsSampleTrade trade);
    QCoro::Task<void> removeSample(QString companyId, Json sample);
    std::shared_ptr<ApiClient> api() const;

    state::ProviderContainer& container_;
    GettingStartedCardHooks hooks_;
    const state::NotifierProvider<AuthNotifier>& auth_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<state::ProviderSubscription> authSubscription_;
    std::optional<state::ProviderSubscription> statusSubscription_;
    std::optional<QString> watchedCompany_;
    bool busy_ = false;
    bool shown_ = false;
    QWidget* content_ = nullptr;
    QPushButton* sample_ = nullptr;
    QPushButton* hide_ = nullptr;
};

}  // namespace hm
