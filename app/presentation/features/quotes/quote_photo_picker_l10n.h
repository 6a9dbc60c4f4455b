#pragma once

#include <QString>
#include <QStringList>

namespace hm {

class AppLocalizations;

// Texts of the job photo picker, and those with which its callers summarise the choice.
class QuotePhotoPickerL10n {
public:
    explicit QuotePhotoPickerL10n(const AppLocalizations& l10n) : l10n_(l10n) {}

    QString quotePhotosTitle() const;
    QString quotePhotosPick() const;
    QString quotePhotosEmpty() const;
    QString quotePhotosDone() const;
    QString quotePhotosNone() const;
    QString quotePhotosCount(int count) const;
    QString quotePhotosMissing(const QStringList& names) const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
