#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

constexpr l10n::KeyedText kSupplierCategories[] = {
    {"materials", "Materials", "Materiais", "Materiales"},
    {"equipment_rental", "Equipment rental", "Locação de equipamento", "Alquiler de equipo"},
    {"subcontractor", "Subcontractor", "Subempreiteiro", "Subcontratista"},
    {"services", "Services", "Serviços", "Servicios"},
};

constexpr l10n::KeyedText kItemTypes[] = {
    {"material", "Material", "Material", "Material"},
    {"fixture", "Fixture", "Acabamento / louça", "Accesorio"},
    {"equipment", "Equipment", "Equipamento", "Equipo"},
    {"rental", "Rental", "Locação", "Alquiler"},
    {"service", "Service", "Serviço", "Servicio"},
};

QString keyedOrOther(const AppLocalizations& l10n, const QString& key,
                     std::span<const l10n::KeyedText> table) {
    if (const l10n::KeyedText* row = l10n::findKeyed(key, table)) return l10n::pickRow(l10n, *row);
    return l10n::pickEnEsPt(l10n, QStringLiteral("Other"), QStringLiteral("Otro"), QStringLiteral("Outro"));
}

}  // namespace

QString AppLocalizations::hmReceiptVendorRead(const QString& vendor, bool fromBill) const {
    const QString name = vendor.endsWith(QLatin1Char('.')) ? vendor.chopped(1) : vendor;
    if (fromBill) {
        return l10n::pickEnEsPt(
            *this,
            QStringLiteral("Read on the bill: ") + name + QStringLiteral(". Pick or create this supplier."),
            QStringLiteral("Leído en la factura: ") + name + QStringLiteral(". Elija o cree este proveedor."),
            QStringLiteral("Lido na conta: ") + name + QStringLiteral(". Escolha ou crie este fornecedor."));
    }
    return l10n::pickEnEsPt(
        *this,
        QStringLiteral("Read on the receipt: ") + name + QStringLiteral(". Pick or create this supplier."),
        QStringLiteral("Leído en el recibo: ") + name + QStringLiteral(". Elija o cree este proveedor."),
        QStringLiteral("Lido no recibo: ") + name + QStringLiteral(". Escolha ou crie este fornecedor."));
}

QString AppLocalizations::hmSupplierCategory(const QString& key) const {
    return keyedOrOther(*this, key, kSupplierCategories);
}

QString AppLocalizations::hmItemType(const QString& key) const {
    return keyedOrOther(*this, key, kItemTypes);
}

}  // namespace hm
