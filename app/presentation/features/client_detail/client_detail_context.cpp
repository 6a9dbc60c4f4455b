#include "presentation/features/client_detail/client_detail_context.h"

#include <QDesktopServices>

#include "core/errors/app_exception.h"
#include "core/state/error_text.h"

namespace hm {

QString ClientDetailContext::amount(double value, std::optional<int> decimals) const {
    if (!showMoney) return QStringLiteral("***");
    return money.format(value, decimals);
}

bool ClientDetailContext::open(const QUrl& url) const {
    // Links from the backend leave the application only as web pages.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"https" && scheme != u"http")) return false;
    if (openExternal) return openExternal(url);
    return QDesktopServices::openUrl(url);
}

QString failureText(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const AppException& failure) {
        return failure.message();
    } catch (...) {
        return state::errorMessageOf(error);
    }
}

}  // namespace hm
