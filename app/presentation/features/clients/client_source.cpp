#include "presentation/features/clients/client_source.h"

#include "l10n/app_localizations.h"

namespace hm {

const std::array<ClientSource, 12>& allClientSources() {
    static const std::array<ClientSource, 12> sources{
        ClientSource::referral, ClientSource::google,    ClientSource::socialMedia, ClientSource::website,
        ClientSource::walkIn,   ClientSource::phone,     ClientSource::tradeShow,   ClientSource::advertising,
        ClientSource::crm,      ClientSource::csvImport, ClientSource::phoneImport, ClientSource::other,
    };
    return sources;
}

QString clientSourceName(ClientSource source) {
    switch (source) {
        case ClientSource::referral:
            return QStringLiteral("referral");
        case ClientSource::google:
            return QStringLiteral("google");
        case ClientSource::socialMedia:
            return QStringLiteral("socialMedia");
        case ClientSource::website:
            return QStringLiteral("website");
        case ClientSource::walkIn:
            return QStringLiteral("walkIn");
        case ClientSource::phone:
            return QStringLiteral("phone");
        case ClientSource::tradeShow:
            return QStringLiteral("tradeShow");
        case ClientSource::advertising:
            return QStringLiteral("advertising");
        case ClientSource::crm:
            return QStringLiteral("crm");
        case ClientSource::csvImport:
            return QStringLiteral("csvImport");
        case ClientSource::phoneImport:
            return QStringLiteral("phoneImport");
        case ClientSource::other:
            return QStringLiteral("other");
    }
    return {};
}

QString apiValue(ClientSource source) {
    const QString name = clientSourceName(source);
    QString result;
    result.reserve(name.size() + 2);
    for (QChar c : name) {
        if (c >= u'A' && c <= u'Z') {
            result += u'_';
            result += c.toLower();
        } else {
            result += c;
        }
    }
    return result;
}

std::optional<ClientSource> clientSourceFromApi(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    for (ClientSource source : allClientSources()) {
        if (apiValue(source) == *text || clientSourceName(source) == *text) return source;
    }
    return std::nullopt;
}

QString getLocalizedSourceLabel(const AppLocalizations& texts, ClientSource source) {
    switch (source) {
        case ClientSource::referral:
            return texts.sourceReferral();
        case ClientSource::google:
            return QStringLiteral("Google");
        case ClientSource::socialMedia:
            return texts.sourceSocialMedia();
        case ClientSource::website:
            return QStringLiteral("Website");
        case ClientSource::walkIn:
            return texts.sourceWalkIn();
        case ClientSource::phone:
            return texts.phone();
        case ClientSource::tradeShow:
            return texts.sourceTradeShow();
        case ClientSource::advertising:
            return texts.sourceAdvertising();
        case ClientSource::crm:
            return QStringLiteral("CRM");
        case ClientSource::csvImport:
            return texts.sourceCsvImport();
        case ClientSource::phoneImport:
            return texts.sourcePhoneImport();
        case ClientSource::other:
            return texts.accountTypeOther();
    }
    return {};
}

}  // namespace hm
