#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// Texts of the invoice editor that the shared catalogue does not hold.
class InvoiceEditorL10n {
public:
    explicit InvoiceEditorL10n(const AppLocalizations& l10n) : l10n_(l10n) {}

    QString invoiceJobPhotos() const;
    QString invoiceNegativeTotal() const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
