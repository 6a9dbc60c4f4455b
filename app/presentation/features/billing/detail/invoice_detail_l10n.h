#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// Texts of the invoice detail and payment plan pages that the shared catalogue does not hold.
class InvoiceDetailL10n {
public:
    explicit InvoiceDetailL10n(const AppLocalizations& l10n) : l10n_(l10n) {}

    QString billTo() const;
    QString paymentPlan() const;
    QString paid() const;
    QString errorPrefix() const;
    QString planCreated() const;
    QString planCreateFailed(const QString& message) const;
    QString sendNoClientEmail(const QString& clientName) const;
    QString viewed(int count) const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
