#include "presentation/features/billing/editor/invoice_editor_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {

QString InvoiceEditorL10n::invoiceJobPhotos() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Job photos"), QStringLiteral("Fotos do job"),
                            QStringLiteral("Fotos"));
}

QString InvoiceEditorL10n::invoiceNegativeTotal() const {
    return l10n::pickEnPtEs(
        l10n_, QStringLiteral("The discount is larger than the invoice: the total cannot be negative"),
        QStringLiteral("O desconto é maior que a fatura: o total não pode ser negativo"),
        QStringLiteral("El descuento es mayor que la factura: el total no puede ser negativo"));
}

}  // namespace hm
