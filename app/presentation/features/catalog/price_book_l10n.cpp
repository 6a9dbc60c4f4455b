#include "presentation/features/catalog/price_book_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {

QString PriceBookL10n::prOptions() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Good, better, best"), QStringLiteral("Bom, melhor, ótimo"),
                            QStringLiteral("Bueno, mejor, óptimo"));
}

QString PriceBookL10n::prCardFee() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Card fee"), QStringLiteral("Taxa do cartão"),
                            QStringLiteral("Comisión de tarjeta"));
}

QString PriceBookL10n::prNet() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Net"), QStringLiteral("Líquido"), QStringLiteral("Neto"));
}

QString PriceBookL10n::prPayout() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Reaches the bank"), QStringLiteral("Cai na conta"),
                            QStringLiteral("Llega al banco"));
}

}  // namespace hm
