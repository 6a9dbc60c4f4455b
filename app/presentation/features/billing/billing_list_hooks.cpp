#include "presentation/features/billing/billing_list_hooks.h"

#include <QUrlQuery>

#include "core/config/link_settings.h"
#include "core/utils/contact_links.h"
#include "core/utils/file_download_helper.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/features/client_sections/section_permissions.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

namespace {

QCoro::Task<> shareBillingFile(QByteArray bytes, QString fileName) {
    co_await FileDownloadHelper::deliverBytes(bytes, fileName);
}

QCoro::Task<bool> confirmBillingDelete(QWidget* context, QString title, QString message) {
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(context, title, message);
    co_return answer == true;
}

}  // namespace

BillingListHooks BillingListHooks::shell(state::ProviderContainer& container) {
    BillingListHooks hooks;
    hooks.push = [](const QString& location, std::function<void()> onClosed) {
        const ShellRouter& router = shellTargetRouter();
        if (router.pushThen) router.pushThen(location, std::move(onClosed));
    };
    hooks.may = signedInPermissions(container);
    hooks.confirmDelete = confirmBillingDelete;
    hooks.share = shareBillingFile;
    hooks.openWebPage = [](const QUrl& url) {
        if (url.scheme() == u"https" || url.scheme() == u"http") contact_links::launchWebUri(url);
    };
    hooks.now = [] { return QDateTime::currentDateTime(); };
    return hooks;
}

QUrl quickBooksInvoiceUrl(const QString& quickbooksInvoiceId) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral(HM_QUICKBOOKS_APP_HOST));
    url.setPath(QStringLiteral("/app/invoice"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("txnId"), quickbooksInvoiceId);
    url.setQuery(query);
    return url;
}

}  // namespace hm
