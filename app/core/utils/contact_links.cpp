#include "core/utils/contact_links.h"

#include <QStringList>

#include "core/config/link_settings.h"
#include "core/log/debug_console.h"

namespace hm::contact_links {
namespace {

UrlLauncher& launcher() {
    static UrlLauncher installed;
    return installed;
}

QString digitsOf(const QString& text) {
    QString digits;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    }
    return digits;
}

std::optional<QString> callingCodeFor(const QString& hint) {
    static const struct {
        std::initializer_list<const char*> names;
        const char* code;
    } table[] = {
        {{"US", "USA", "UNITED STATES", "ESTADOS UNIDOS", "CA", "CANADA", "CANADÁ"}, "1"},
        {{"BR", "BRAZIL", "BRASIL"}, "55"},
        {{"ES", "SPAIN", "ESPAÑA", "ESPANHA"}, "34"},
        {{"IT", "ITALY", "ITALIA", "ITÁLIA"}, "39"},
        {{"MX", "MEXICO", "MÉXICO"}, "52"},
        {{"PT", "PORTUGAL"}, "351"},
    };
    const QString key = hint.trimmed().toUpper();
    for (const auto& row : table) {
        for (const char* name : row.names) {
            if (key == QString::fromUtf8(name)) return QString::fromLatin1(row.code);
        }
    }
    return std::nullopt;
}

bool isContactLink(const QUrl& uri) {
    const QString scheme = uri.scheme().toLower();
    if (scheme == u"mailto" || scheme == u"tel") return true;
    const QUrl chat(QStringLiteral(HM_WHATSAPP_CHAT_ENDPOINT));
    return scheme == u"https" && uri.host().compare(chat.host(), Qt::CaseInsensitive) == 0 &&
           uri.port() == -1 && uri.userInfo().isEmpty();
}

}  // namespace

void setUrlLauncher(UrlLauncher installed) {
    launcher() = std::move(installed);
}

QCoro::Task<bool> launchContactUri(const QUrl& uri) {
    if (!isContactLink(uri)) {
        debugPrint(QStringLiteral(
                       "⚠️ [ContactLinks] refused to open a link of scheme \"%1\": only mailto, tel and "
                       "the messaging chat link are allowed")
                       .arg(uri.scheme()));
        co_return false;
    }
    const UrlLauncher& current = launcher();
    if (!current.canLaunch || !current.launch || !current.canLaunch(uri)) co_return false;
    co_return current.launch(uri);
}

QCoro::Task<bool> launchWebUri(const QUrl& uri) {
    const QString scheme = uri.scheme().toLower();
    if (!uri.isValid() || uri.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        debugPrint(QStringLiteral("⚠️ [ContactLinks] refused to open a web link of scheme \"%1\"")
                       .arg(uri.scheme()));
        co_return false;
    }
    const UrlLauncher& current = launcher();
    if (!current.canLaunch || !current.launch || !current.canLaunch(uri)) co_return false;
    co_return current.launch(uri);
}

QString encodeUriComponent(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!~*'()"));
}

QString buildMailtoUri(const QString& address, const std::optional<QString>& subject,
                       const std::optional<QString>& body) {
    QString uri = QStringLiteral("mailto:") + address.trimmed();
    QStringList parameters;
    if (subject) parameters << QStringLiteral("subject=") + encodeUriComponent(*subject);
    if (body) parameters << QStringLiteral("body=") + encodeUriComponent(*body);
    if (!parameters.isEmpty()) uri += QLatin1Char('?') + parameters.join(QLatin1Char('&'));
    return uri;
}

QString normalizePhoneForDial(const QString& phone) {
    const QString trimmed = phone.trimmed();
    const QString digits = digitsOf(trimmed);
    return trimmed.startsWith(QLatin1Char('+')) ? QLatin1Char('+') + digits : digits;
}

QString buildTelUri(const QString& phone) {
    return QStringLiteral("tel:") + normalizePhoneForDial(phone);
}

QString whatsappDigits(const QString& phone, const std::optional<QString>& countryHint) {
    const QString trimmed = phone.trimmed();
    const QString digits = digitsOf(trimmed);
    if (trimmed.startsWith(QLatin1Char('+'))) return digits;
    if (countryHint) {
        if (auto code = callingCodeFor(*countryHint); code && !digits.startsWith(*code))
            return *code + digits;
    }
    return digits;
}

QString buildWhatsappUri(const QString& phone, const QString& text,
                         const std::optional<QString>& countryHint) {
    return QStringLiteral(HM_WHATSAPP_CHAT_ENDPOINT) + QLatin1Char('/') + whatsappDigits(phone, countryHint) +
           QStringLiteral("?text=") + encodeUriComponent(text);
}

QString buildSupportWhatsappUri(const QString& text) {
    return buildWhatsappUri(QStringLiteral(HM_SUPPORT_WHATSAPP_NUMBER), text);
}

std::optional<QString> resolveClientPhone(const std::optional<QString>& cell,
                                          const std::optional<QString>& phone,
                                          const std::optional<QString>& phone2) {
    for (const auto* candidate : {&cell, &phone, &phone2}) {
        if (*candidate && !(*candidate)->trimmed().isEmpty()) return (*candidate)->trimmed();
    }
    return std::nullopt;
}

}  // namespace hm::contact_links
