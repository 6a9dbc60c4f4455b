#include <gtest/gtest.h>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

class ShellTexts : public ::testing::Test {
protected:
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt-BR"));
    const AppLocalizations es = AppLocalizations::forLanguageTag(QStringLiteral("es"));
    const AppLocalizations fr = AppLocalizations::forLanguageTag(QStringLiteral("fr"));
};

TEST_F(ShellTexts, CountsTakeTheSingularOnlyForOne) {
    EXPECT_EQ(en.hmOverdueInvoices(1), "1 invoice is overdue");
    EXPECT_EQ(en.hmOverdueInvoices(0), "0 invoices are overdue");
    EXPECT_EQ(en.hmOverdueInvoices(2), "2 invoices are overdue");
    EXPECT_EQ(en.hmOverdueInvoices(-1), "-1 invoices are overdue");
    EXPECT_EQ(pt.hmMoreDoneNotInvoiced(3), "Mais 3 obras terminadas sem fatura");
    EXPECT_EQ(pt.hmMoreDoneNotInvoiced(1), "Mais 1 obra terminada sem fatura");
    EXPECT_EQ(pt.hmWarnings(4), es.hmWarnings(4));
    EXPECT_EQ(es.hmTplLines(1), "1 línea");
    EXPECT_EQ(es.hmBillInboxWaiting(2), "2 pendientes");
    EXPECT_EQ(en.hmTplLines(12000), "12000 lines");  // no digit grouping
}

TEST_F(ShellTexts, VendorReadDropsOneTrailingFullStop) {
    EXPECT_EQ(en.hmReceiptVendorRead("Acme Supply Co.", true),
              "Read on the bill: Acme Supply Co. Pick or create this supplier.");
    EXPECT_EQ(en.hmReceiptVendorRead("Stone & Co..", false),
              "Read on the receipt: Stone & Co.. Pick or create this supplier.");
    EXPECT_EQ(pt.hmReceiptVendorRead("Madeireira", false),
              "Lido no recibo: Madeireira. Escolha ou crie este fornecedor.");
    EXPECT_EQ(es.hmReceiptVendorRead("Ferretería", true),
              "Leído en la factura: Ferretería. Elija o cree este proveedor.");
}

TEST_F(ShellTexts, KeyedLabelsMatchExactly) {
    const struct {
        QString key;
        QString en, pt, es;
    } categories[] = {
        {"materials", "Materials", "Materiais", "Materiales"},
        {"equipment_rental", "Equipment rental", "Locação de equipamento", "Alquiler de equipo"},
        {"Materials", "Other", "Outro", "Otro"},
        {"", "Other", "Outro", "Otro"},
    };
    for (const auto& c : categories) {
        EXPECT_EQ(en.hmSupplierCategory(c.key), c.en) << c.key.toStdString();
        EXPECT_EQ(pt.hmSupplierCategory(c.key), c.pt) << c.key.toStdString();
        EXPECT_EQ(es.hmSupplierCategory(c.key), c.es) << c.key.toStdString();
    }
    for (const AppLocalizations* l10n : {&en, &pt, &es}) EXPECT_EQ(l10n->hmItemType("material"), "Material");
    EXPECT_EQ(pt.hmItemType("fixture"), "Acabamento / louça");
    EXPECT_EQ(es.hmItemType("pipe"), "Otro");
}

TEST_F(ShellTexts, TellingRowsAndOtherLanguages) {
    EXPECT_EQ(pt.hmTplDeck(), "Deck");
    EXPECT_EQ(es.hmTplDeck(), "Terraza de madera");
    EXPECT_EQ(pt.hmTplHvacLabor(), "Mão de obra de instalação");
    EXPECT_EQ(es.hmAcceptedEstimates(), "Estimados aceptados");
    EXPECT_EQ(fr.hmTplDrywallPaint(), "Drywall and paint");
    EXPECT_EQ(fr.hmReceiptVendorRead("Acme", true), "Read on the bill: Acme. Pick or create this supplier.");
}

}  // namespace
}  // namespace hm
