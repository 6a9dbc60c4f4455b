#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The equipment screen's, its forms' and the job material board's texts by key ("materials", "owned", ...).
class MaterialsL10n {
public:
    explicit MaterialsL10n(const AppLocalizations& l10n) : l10n_(l10n) {}
    QString mat(const QString& key) const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
