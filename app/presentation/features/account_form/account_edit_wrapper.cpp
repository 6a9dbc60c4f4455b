#include "presentation/features/account_form/account_edit_wrapper.h"

#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/accounts_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"

namespace hm {

AccountEditWrapper::AccountEditWrapper(state::ProviderContainer& container, AccountNavigation navigation,
                                       QString accountId, AccountFormServices services, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , nav_(std::move(navigation))
    , accountId_(std::move(accountId))
    , services_(std::move(services))
    , layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(accountDetailProvider(accountId_), [this](const auto&) { show(false); }));
    show(false);
}

AccountEditWrapper::~AccountEditWrapper() {
    if (watch_) watch_->close();
}

void AccountEditWrapper::show(bool force) {
    // Once the form is up it keeps what the user typed, whatever the holder does later.
    if (form_ && !force) return;
    const auto value = container_.read(accountDetailProvider(accountId_));
    clearLayoutLater(layout_);
    if (value.hasValue() && !value.isLoading()) {
        form_ = new AccountFormScreen(container_, nav_, value.value(), std::nullopt, services_);
        layout_->addWidget(form_);
        return;
    }
    if (value.hasError() && !value.isLoading()) {
        ErrorStateOptions error;
        error.message = friendlyErrorMessage(value.error());
        error.onRetry = [this] { container_.invalidate(accountDetailProvider(accountId_)); };
        layout_->addWidget(new ErrorState(error));
        return;
    }
    layout_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
}

}  // namespace hm
