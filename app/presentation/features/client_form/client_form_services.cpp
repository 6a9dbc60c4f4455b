// The app's own services behind the client form, for whatever the opener did not give.
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "core/state/provider_container.h"
#include "data/repositories/quickbooks_repository.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/selectors/geocoding_address_lookup.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_created_next_steps.h"
#include "presentation/features/client_form/client_form_screen.h"
#include "presentation/features/client_form/client_form_texts.h"
#include "presentation/features/client_form/qb_customer_search_dialog.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {
namespace {

constexpr int kHeadTimeoutMs = 10000;

// A bare HEAD request: the picture service must not see the backend's token or context headers.
QCoro::Task<int> plainHeadStatus(QUrl url) {
    static QNetworkAccessManager* network = new QNetworkAccessManager;
    QNetworkRequest request(url);
    request.setTransferTimeout(kHeadTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network->head(request));
    co_await reply.get();
    if (reply->error() != QNetworkReply::NoError && reply->error() != QNetworkReply::ContentNotFoundError)
        co_return 0;
    co_return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace

void ClientFormServices::fillDefaults(state::ProviderContainer& container) {
    if (!push)
        push = [](const QString& location) {
            if (shellTargetRouter().push) shellTargetRouter().push(location);
        };
    if (!go)
        go = [](const QString& location) {
            if (shellTargetRouter().go) shellTargetRouter().go(location);
        };
    if (!canPop) canPop = [] { return shellTargetRouter().canPop && shellTargetRouter().canPop(); };
    if (!pop)
        pop = [] {
            if (shellTargetRouter().pop) shellTargetRouter().pop();
        };
    if (!headStatus) headStatus = &plainHeadStatus;
    if (!pickQbCustomer) {
        std::shared_ptr<QuickBooksRepository> qb = container.read(quickBooksRepositoryProvider());
        pickQbCustomer = [qb](QWidget* context) {
            QbCustomerSearchDialog::Browse browse = [qb](std::optional<QString> query) {
                return qb->browseData(QStringLiteral("customers"), 20, std::move(query));
            };
            return QbCustomerSearchDialog::pick(context, std::move(browse));
        };
    }
    if (!nextSteps) nextSteps = &ClientCreatedNextSteps::ask;
    if (!confirmAvatarReplace) {
        confirmAvatarReplace = [](QWidget* context) {
            return AppConfirmDialog::show(
                context, uiText(&AppLocalizations::gravatarApplied, "Gravatar avatar detected"),
                ClientFormTexts::gravatarReplaceQuestion(),
                uiText(&AppLocalizations::replacePhoto, "Replace Photo"));
        };
    }
    if (!addressLookup.suggestions) addressLookup = geocodingAddressLookup(container);
}

}  // namespace hm
