#pragma once

#include <QString>
#include <optional>

namespace hm {

// Links that leave the application: the company's client portal, QuickBooks Online and Gravatar pictures.
namespace outside_links {

QString resolvePortalBaseUrl(const QString& subdomain);
// Portal links on the API host or the staging portal domain, rewritten to the production portal domain.
// Anything else, and text that is not a URI, comes back unchanged.
QString normalizeClientPortalUrl(const QString& url);
QString buildQuoteDepositPaymentUrl(const std::optional<QString>& paymentUrl);
QString quickBooksAppUrl(const QString& path, bool sandbox);
QString gravatarUrl(const QString& email);
// Asks for a 404 answer when the address has no picture.
QString gravatarCheckUrl(const QString& email);

}  // namespace outside_links
}  // namespace hm
