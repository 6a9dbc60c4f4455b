#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace hm {

// Links that let the user write, call or message a person with the program the system associates with them.
namespace contact_links {

// The platform's URL launcher, installed once by the application (tests install a fake).
struct UrlLauncher {
    std::function<bool(const QUrl&)> canLaunch;
    std::function<bool(const QUrl&)> launch;
};
void setUrlLauncher(UrlLauncher launcher);

// Opens a mailto:, tel: or messaging click-to-chat link in an outside program. Any other link is refused
// (answer false, one debug line) so data can never make this open a web page, a file or another program.
QCoro::Task<bool> launchContactUri(const QUrl& uri);

// Opens an http or https page in the outside browser. Any other scheme (file, javascript, custom
// programs) is refused with false, so a link that came with data can only ever show a web page.
QCoro::Task<bool> launchWebUri(const QUrl& uri);

QString buildMailtoUri(const QString& address, const std::optional<QString>& subject = std::nullopt,
                       const std::optional<QString>& body = std::nullopt);
QString buildTelUri(const QString& phone);
// The trimmed number's digits, with "+" kept when the number began with it.
QString normalizePhoneForDial(const QString& phone);
// The digits for a click-to-chat link, with the calling code of the country hint added when missing.
QString whatsappDigits(const QString& phone, const std::optional<QString>& countryHint = std::nullopt);
QString buildWhatsappUri(const QString& phone, const QString& text,
                         const std::optional<QString>& countryHint = std::nullopt);
QString buildSupportWhatsappUri(const QString& text);
// The first of the client's "cell", "phone" and "phone2" that is not blank, trimmed.
std::optional<QString> resolveClientPhone(const std::optional<QString>& cell,
                                          const std::optional<QString>& phone,
                                          const std::optional<QString>& phone2);

// Percent-encoding of a URI component: everything but letters, digits and - _ . ! ~ * ' ( ).
QString encodeUriComponent(const QString& text);

}  // namespace contact_links
}  // namespace hm
