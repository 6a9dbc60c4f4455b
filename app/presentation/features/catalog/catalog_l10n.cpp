#include "presentation/features/catalog/catalog_l10n.h"

#include "core/utils/currency_format_context.h"
#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// Key, English, Portuguese, Spanish.
constexpr l10n::KeyedText kCatalogTrades[] = {
    {"tile", "Tile", "Revestimento", "Azulejo"},
    {"hvac", "HVAC", "Climatização", "Climatización"},
    {"plumbing", "Plumbing", "Hidráulica", "Plomería"},
    {"electrical", "Electrical", "Elétrica", "Electricidad"},
    {"painting", "Painting", "Pintura", "Pintura"},
    {"flooring", "Flooring", "Pisos", "Pisos"},
    {"roofing", "Roofing", "Telhado", "Techado"},
    {"drywall", "Drywall", "Drywall", "Drywall"},
    {"carpentry", "Carpentry", "Carpintaria", "Carpintería"},
    {"landscaping", "Landscaping", "Paisagismo", "Paisajismo"},
    {"concrete", "Concrete", "Concreto", "Concreto"},
    {"countertops", "Countertops", "Bancadas", "Encimeras"},
};

constexpr l10n::KeyedText kCatalogUnits[] = {
    {"sqft", "sq ft", "pé²", "pie²"},
    {"lnft", "lin ft", "pé linear", "pie lineal"},
    {"item", "each", "unidade", "unidad"},
    {"hour", "hour", "hora", "hora"},
    {"sqm", "m²", "m²", "m²"},
    {"lnm", "lin m", "m linear", "m lineal"},
};

}  // namespace

QString CatalogL10n::catAddTrades() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Add trades"), QStringLiteral("Adicionar ofícios"),
                            QStringLiteral("Agregar oficios"));
}

QString CatalogL10n::catChooseForLine() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Choose from catalog"),
                            QStringLiteral("Escolher do catálogo"), QStringLiteral("Elegir del catálogo"));
}

QString CatalogL10n::catEmpty() const {
    return l10n::pickEnPtEs(
        l10n_, QStringLiteral("Your catalog is empty. Add the trades you work in to start."),
        QStringLiteral("Seu catálogo está vazio. Adicione os ofícios com que você trabalha para começar."),
        QStringLiteral("Tu catálogo está vacío. Agrega los oficios en los que trabajas para empezar."));
}

QString CatalogL10n::catNoPrice() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Set the price"), QStringLiteral("Defina o preço"),
                            QStringLiteral("Define el precio"));
}

QString CatalogL10n::catSearch() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Search the catalog"), QStringLiteral("Buscar no catálogo"),
                            QStringLiteral("Buscar en el catálogo"));
}

QString CatalogL10n::catTrade(const QString& key) const {
    return l10n::pickKeyed(l10n_, key, kCatalogTrades);
}

QString CatalogL10n::catUnit(const QString& key) const {
    return l10n::pickKeyed(l10n_, key, kCatalogUnits);
}

QString catMoney(std::optional<double> amount, const CurrencyFormatContext& money) {
    return amount ? money.format(*amount) : QStringLiteral("—");
}

}  // namespace hm
