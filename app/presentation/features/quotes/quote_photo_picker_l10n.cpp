#include "presentation/features/quotes/quote_photo_picker_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {

QString QuotePhotoPickerL10n::quotePhotosTitle() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Job photos"), QStringLiteral("Fotos do job"),
                            QStringLiteral("Fotos del trabajo"));
}

QString QuotePhotoPickerL10n::quotePhotosPick() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Tap the photos the client should see."),
                            QStringLiteral("Toque nas fotos que o cliente deve ver."),
                            QStringLiteral("Toca las fotos que el cliente debe ver."));
}

QString QuotePhotoPickerL10n::quotePhotosEmpty() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("This job has no photos yet."),
                            QStringLiteral("Este job ainda não tem fotos."),
                            QStringLiteral("Este trabajo aún no tiene fotos."));
}

QString QuotePhotoPickerL10n::quotePhotosDone() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Done"), QStringLiteral("Pronto"), QStringLiteral("Listo"));
}

QString QuotePhotoPickerL10n::quotePhotosNone() const {
    return l10n::pickEnPtEs(
        l10n_, QStringLiteral("None. Tap to add photos of the job after the estimate."),
        QStringLiteral("Nenhuma. Toque para pôr fotos do job depois do orçamento."),
        QStringLiteral("Ninguna. Toca para agregar fotos del trabajo después del presupuesto."));
}

QString QuotePhotoPickerL10n::quotePhotosCount(int count) const {
    if (count == 1) {
        return l10n::pickEnPtEs(l10n_, QStringLiteral("1 photo, on its own page after the estimate"),
                                QStringLiteral("1 foto, numa página depois do orçamento"),
                                QStringLiteral("1 foto, en su propia página después del presupuesto"));
    }
    return QString::number(count) +
           l10n::pickEnPtEs(l10n_, QStringLiteral(" photos, one per page after the estimate"),
                            QStringLiteral(" fotos, uma por página depois do orçamento"),
                            QStringLiteral(" fotos, una por página después del presupuesto"));
}

QString QuotePhotoPickerL10n::quotePhotosMissing(const QStringList& names) const {
    const QString joined = names.join(QStringLiteral(", "));
    return l10n::pickEnPtEs(l10n_,
                            QStringLiteral("Could not add ") + joined +
                                QStringLiteral(" to the PDF. Pick the photos again or leave them out."),
                            QStringLiteral("Não deu para pôr ") + joined +
                                QStringLiteral(" no PDF. Escolha as fotos de novo ou deixe de fora."),
                            QStringLiteral("No se pudo agregar ") + joined +
                                QStringLiteral(" al PDF. Elige las fotos de nuevo o déjalas fuera."));
}

}  // namespace hm
