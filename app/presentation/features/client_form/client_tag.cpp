#include "presentation/features/client_form/client_tag.h"

#include "l10n/app_localizations.h"

namespace hm {

QString clientTagName(ClientTag tag) {
    switch (tag) {
        case ClientTag::vip:
            return QStringLiteral("vip");
        case ClientTag::residential:
            return QStringLiteral("residential");
        case ClientTag::commercial:
            return QStringLiteral("commercial");
        case ClientTag::industrial:
            return QStringLiteral("industrial");
        case ClientTag::architect:
            return QStringLiteral("architect");
        case ClientTag::contractor:
            return QStringLiteral("contractor");
        case ClientTag::designer:
            return QStringLiteral("designer");
        case ClientTag::builder:
            return QStringLiteral("builder");
        case ClientTag::repeat:
            return QStringLiteral("repeat");
        case ClientTag::newClient:
            return QStringLiteral("newClient");
    }
    return {};
}

std::optional<ClientTag> clientTagFromString(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    for (ClientTag tag : kClientTags)
        if (clientTagName(tag) == *text) return tag;
    return std::nullopt;
}

QString getLocalizedTagLabel(const AppLocalizations& texts, ClientTag tag) {
    switch (tag) {
        // These three read the same in every language.
        case ClientTag::vip:
            return QStringLiteral("VIP");
        case ClientTag::industrial:
            return QStringLiteral("Industrial");
        case ClientTag::designer:
            return QStringLiteral("Designer");
        case ClientTag::residential:
            return texts.tagResidential();
        case ClientTag::commercial:
            return texts.tagCommercial();
        case ClientTag::architect:
            return texts.accountTypeArchitect();
        case ClientTag::contractor:
            return texts.accountTypeContractor();
        case ClientTag::builder:
            return texts.tagBuilder();
        case ClientTag::repeat:
            return texts.repeat();
        case ClientTag::newClient:
            return texts.newLabel();
    }
    return {};
}

QColor clientTagColor(ClientTag tag) {
    switch (tag) {
        case ClientTag::vip:
            return QColor(0xFF, 0xA0, 0x00);
        case ClientTag::residential:
            return QColor(0x43, 0xA0, 0x47);
        case ClientTag::commercial:
            return QColor(0x1E, 0x88, 0xE5);
        case ClientTag::industrial:
            return QColor(0x54, 0x6E, 0x7A);
        case ClientTag::architect:
            return QColor(0x8E, 0x24, 0xAA);
        case ClientTag::contractor:
            return QColor(0xF4, 0x51, 0x1E);
        case ClientTag::designer:
            return QColor(0xD8, 0x1B, 0x60);
        case ClientTag::builder:
            return QColor(0x6D, 0x4C, 0x41);
        case ClientTag::repeat:
            return QColor(0x00, 0x89, 0x7B);
        case ClientTag::newClient:
            return QColor(0x39, 0x49, 0xAB);
    }
    return {};
}

}  // namespace hm
