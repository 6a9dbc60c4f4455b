#pragma once

#include <QString>
#include <array>
#include <optional>

namespace hm {

class AppLocalizations;

// Where a client came from. The client record keeps the source as plain text; this value exists only
// for the screens, which convert the stored text with clientSourceFromApi and back with apiValue.
enum class ClientSource {
    referral,
    google,
    socialMedia,
    website,
    walkIn,
    phone,
    tradeShow,
    advertising,
    crm,
    csvImport,
    phoneImport,
    other,
};

// Every source in the order the source list shows them.
const std::array<ClientSource, 12>& allClientSources();
// The value's own name ("socialMedia").
QString clientSourceName(ClientSource source);
// The text sent to the backend: the name with each capital turned into "_" and its lower case
// ("socialMedia" gives "social_media").
QString apiValue(ClientSource source);
// The first source whose backend text or name equals `text` exactly; nothing for an empty, missing or
// unknown text (an unknown source is not "other").
std::optional<ClientSource> clientSourceFromApi(const std::optional<QString>& text);
// The source's label in the texts' language; Google, Website and CRM read the same in every language.
QString getLocalizedSourceLabel(const AppLocalizations& texts, ClientSource source);

}  // namespace hm
