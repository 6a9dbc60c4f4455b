#include "presentation/features/client_form/client_edit_wrapper.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/client_lookups.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_form_screen.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ClientEditWrapper::ClientEditWrapper(state::ProviderContainer& container, QString clientId,
                                     FormFactory makeForm, QWidget* parent)
    : QWidget(parent), container_(container), clientId_(std::move(clientId)), makeForm_(std::move(makeForm)) {
    setObjectName(QStringLiteral("ClientEditWrapper"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    body_ = new QWidget;
    new QVBoxLayout(body_);
    body_->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(body_);
    watch_ = std::make_shared<state::ProviderSubscription>(container_.listen(
        clientDetailProvider(clientId_), [this](const state::AsyncValue<Client>&) { render(); }));
    render();
}

ClientEditWrapper::~ClientEditWrapper() = default;

void ClientEditWrapper::render() {
    const state::AsyncValue<Client> client = container_.read(clientDetailProvider(clientId_));
    // The form owns what the user typed: once shown, a reload of the client does not replace it.
    if (form_) return;
    auto* layout = body_->layout();
    clearLayoutLater(layout);
    if (client.hasValue() && !client.isLoading()) {
        form_ = makeForm_(client.value());
        layout->addWidget(form_);
        return;
    }
    auto* title = new QLabel(uiText(&AppLocalizations::editClient, "Edit Client"));
    title->setContentsMargins(20, 12, 20, 8);
    styleLabel(title, TextRole::titleLarge, AppTheme::current().scheme.onSurface, 600);
    layout->addWidget(title);
    if (client.error() && !client.isLoading()) {
        ErrorStateOptions options;
        options.message = friendlyErrorMessage(client.error());
        options.onRetry = [this] { container_.invalidate(clientDetailProvider(clientId_)); };
        auto* error = new ErrorState(options);
        error->setObjectName(QStringLiteral("ClientEditError"));
        static_cast<QVBoxLayout*>(layout)->addWidget(error, 1);
        return;
    }
    static_cast<QVBoxLayout*>(layout)->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
}

}  // namespace hm
