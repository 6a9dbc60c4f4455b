#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The job agents' texts, looked up by key ("estimate-draft", "estimate-run", ...).
class AgentL10n {
public:
    explicit AgentL10n(const AppLocalizations& l10n) : l10n_(l10n) {}
    // The text of `key` in the user's language; a key the table lacks comes back unchanged.
    QString agent(const QString& key) const;
    // The language the agents answer in: "en", "es" or "pt".
    QString agentLanguage() const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
