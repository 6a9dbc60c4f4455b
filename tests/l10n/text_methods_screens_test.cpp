#include <gtest/gtest.h>

#include <limits>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

class ScreenTextMethods : public ::testing::Test {
protected:
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en-US"));
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt-BR"));
    const AppLocalizations es = AppLocalizations::forLanguageTag(QStringLiteral("es-ES"));
    const AppLocalizations fr = AppLocalizations::forLanguageTag(QStringLiteral("fr"));
};

TEST_F(ScreenTextMethods, ArgumentsFollowEachLanguagesOwnOrder) {
    EXPECT_EQ(en.reservedPiecesMoveToCancelledWarning(2, QStringLiteral("Lost")),
              QStringLiteral("Moving to \"Lost\" will release 2 reserved pieces back to inventory."));
    EXPECT_EQ(
        pt.reservedPiecesMoveToCancelledWarning(1, QStringLiteral("Perdido")),
        QStringLiteral("Ao mover para \"Perdido\", 1 peça reservada será liberada de volta ao inventário."));
    EXPECT_EQ(
        es.reservedPiecesMoveToCancelledWarning(0, QStringLiteral("X")),
        QStringLiteral("Al mover a \"X\", 0 piezas reservadas serán liberadas de vuelta al inventario."));
    // The count is the second argument and still decides the form.
    EXPECT_EQ(en.areaItemsWillBeUngrouped(QStringLiteral("Kitchen"), 1),
              QStringLiteral("1 item stays on the estimate, without the \"Kitchen\" area."));
    EXPECT_EQ(pt.areaItemsWillBeUngrouped(QStringLiteral("Cozinha"), 3),
              QStringLiteral("3 itens continuam no orçamento, mas sem a área \"Cozinha\"."));
    EXPECT_EQ(en.poDefaultMessage(QStringLiteral("Acme"), QStringLiteral("Bob"), QStringLiteral("PO-7")),
              QStringLiteral(
                  "Dear Bob,\n\nPlease find attached Purchase Order #PO-7 from Acme.\n\nPlease review and "
                  "confirm at your earliest convenience.\n\nBest regards,\nAcme"));
    EXPECT_EQ(es.companycamArchiveCounts(1, 2, 3, 4),
              QStringLiteral("1 obras · 2 fotos · 3 videos · 4 documentos"));
    EXPECT_EQ(en.permissionAutoGrantMessage(QStringLiteral("Edit jobs"), QStringLiteral("View jobs")),
              QStringLiteral("\"Edit jobs\" requires read access to: View jobs.\n\nEnable automatically?"));
    EXPECT_EQ(en.markTransactionAsPaidConfirmation(QStringLiteral("Rent"), QStringLiteral("***")),
              QStringLiteral("Mark \"Rent\" (***) as fully paid?"));
    EXPECT_EQ(pt.tokenCreated(QStringLiteral("ERP")), QStringLiteral("Token \"ERP\" Criado"));
    EXPECT_EQ(en.errorSelectingImage(QString()), QStringLiteral("Error selecting image: "));
    for (const AppLocalizations* l10n : {&en, &pt, &es}) {
        EXPECT_EQ(l10n->coordinatesLabel(QStringLiteral("1.000000"), QStringLiteral("2.000000")),
                  QStringLiteral("Lat: 1.000000, Lng: 2.000000"));
    }
}

TEST_F(ScreenTextMethods, CountForms) {
    EXPECT_EQ(en.filesInProjects(1, 1), QStringLiteral("1 files in 1 jobs"));
    EXPECT_EQ(en.reviewRequestCount(1), QStringLiteral("1 pending request"));
    EXPECT_EQ(es.reviewRequestCount(0), QStringLiteral("0 solicitudes pendientes"));
    // English alone has two forms here.
    EXPECT_EQ(en.filesDeletedCount(1), QStringLiteral("1 file deleted"));
    EXPECT_EQ(en.filesDeletedCount(4), QStringLiteral("4 files deleted"));
    EXPECT_EQ(pt.filesDeletedCount(1), QStringLiteral("1 arquivo(s) excluído(s)"));
    // Spanish alone has two forms here.
    EXPECT_EQ(en.overdueItemsCount(1), QStringLiteral("1 overdue"));
    EXPECT_EQ(pt.overdueItemsCount(3), QStringLiteral("3 em atraso"));
    EXPECT_EQ(es.overdueItemsCount(1), QStringLiteral("1 vencido"));
    EXPECT_EQ(es.overdueItemsCount(0), QStringLiteral("0 vencidos"));
    // Singular texts that spell the digit themselves.
    EXPECT_EQ(pt.bankStatementFound(1), QStringLiteral("1 transação encontrada"));
    EXPECT_EQ(en.bankStatementFound(12), QStringLiteral("12 transactions found"));
    EXPECT_EQ(es.customersWhoPaid(1), QStringLiteral("1 cliente pagó"));
    EXPECT_EQ(en.transactionOverdueByDays(1), QStringLiteral("Transaction overdue by 1 day"));
    EXPECT_EQ(es.transactionOverdueByDays(-3), QStringLiteral("Transacción vencida hace -3 días"));
    EXPECT_EQ(pt.nDaysShort(1), QStringLiteral("1 dia"));
    EXPECT_EQ(es.nDaysShort(2), QStringLiteral("2 días"));
}

TEST_F(ScreenTextMethods, InstallmentChoicesBelowTwoAreSingular) {
    EXPECT_EQ(en.installmentsCountLabel(1), QStringLiteral("1 installment"));
    EXPECT_EQ(en.installmentsCountLabel(0), QStringLiteral("0 installment"));
    EXPECT_EQ(pt.installmentsCountLabel(-1), QStringLiteral("-1 parcela"));
    EXPECT_EQ(es.installmentsCountLabel(2), QStringLiteral("2 cuotas"));
}

TEST_F(ScreenTextMethods, DaysInStage) {
    EXPECT_EQ(en.daysInStage(0), QStringLiteral("Today"));
    EXPECT_EQ(pt.daysInStage(0), QStringLiteral("Hoje"));
    EXPECT_EQ(es.daysInStage(0), QStringLiteral("Hoy"));
    EXPECT_EQ(en.daysInStage(1), QStringLiteral("1 day"));
    EXPECT_EQ(es.daysInStage(1), QStringLiteral("1 día"));
    EXPECT_EQ(en.daysInStage(5), QStringLiteral("5 days"));
    EXPECT_EQ(en.daysInStage(-2), QStringLiteral("-2 days"));
}

TEST_F(ScreenTextMethods, ReminderOffsets) {
    EXPECT_EQ(en.notifDueOffset(0), QStringLiteral("Due date"));
    EXPECT_EQ(pt.notifDueOffset(0), QStringLiteral("No vencimento"));
    EXPECT_EQ(es.notifDueOffset(0), QStringLiteral("Al vencer"));
    EXPECT_EQ(en.notifDueOffset(-7), QStringLiteral("7d before"));
    EXPECT_EQ(es.notifDueOffset(-1), QStringLiteral("1d antes"));
    EXPECT_EQ(pt.notifDueOffset(3), QStringLiteral("3d depois"));
    EXPECT_EQ(es.notifDueOffset(30), QStringLiteral("30d después"));
    EXPECT_EQ(en.notifDueOffset(std::numeric_limits<int>::min()), QStringLiteral("2147483648d before"));
}

TEST_F(ScreenTextMethods, KeyedLabels) {
    EXPECT_EQ(pt.bankStatementCategory(QStringLiteral("FOOD_AND_DRINK")), QStringLiteral("Alimentação"));
    EXPECT_EQ(es.bankStatementCategory(QStringLiteral("OTHER")), es.accountTypeOther());
    EXPECT_TRUE(en.bankStatementCategory(QStringLiteral("income")).isNull());
    EXPECT_TRUE(en.bankStatementCategory(QString()).isNull());
    EXPECT_TRUE(pt.bankStatementCategory(QStringLiteral("SOMETHING")).isNull());

    EXPECT_EQ(en.bankStatementLineStatus(QStringLiteral("matched")), QStringLiteral("Reconciled"));
    EXPECT_EQ(pt.bankStatementLineStatus(QStringLiteral("matched")), QStringLiteral("Conciliado"));
    EXPECT_EQ(en.bankStatementLineStatus(QStringLiteral("MATCHED")), QStringLiteral("Not reconciled"));
    EXPECT_EQ(es.bankStatementLineStatus(QString()), QStringLiteral("No conciliado"));

    EXPECT_EQ(es.triggerEventLabel(QStringLiteral("quote_accepted_by_client")),
              QStringLiteral("Cotización Aceptada - Por el Cliente"));
    EXPECT_EQ(pt.triggerEventLabel(QStringLiteral("Quote_Sent")), QStringLiteral("Quote_Sent"));
}

TEST_F(ScreenTextMethods, EnglishTestAndLists) {
    EXPECT_TRUE(en.isEnglish());
    EXPECT_TRUE(AppLocalizations::forLanguageTag(QStringLiteral("en_GB")).isEnglish());
    EXPECT_FALSE(fr.isEnglish());
    EXPECT_FALSE(AppLocalizations::forLanguageTag(QStringLiteral("EN")).isEnglish());
    EXPECT_EQ(es.signupTypeContractorBenefits().size(), 4);
    EXPECT_EQ(pt.signupTypeHomeownerBenefits().at(1), QStringLiteral("Aprove orçamentos e change orders"));
    EXPECT_EQ(fr.signupTypeSubBenefits(), en.signupTypeSubBenefits());
}

TEST_F(ScreenTextMethods, SharedAndKeptTexts) {
    EXPECT_EQ(pt.portalSubdomainHint(), QStringLiteral("suaempresa"));
    EXPECT_EQ(es.portalSubdomainHint(), QStringLiteral("tuempresa"));
    EXPECT_EQ(pt.timeagoLocale(), QStringLiteral("pt_BR"));
    EXPECT_EQ(es.color(), QStringLiteral("Color"));
    EXPECT_EQ(pt.poQtyLabel(), QStringLiteral("Qtde: "));
    for (const AppLocalizations* l10n : {&en, &pt, &es}) EXPECT_EQ(l10n->final_(), QStringLiteral("Final"));
}

}  // namespace
}  // namespace hm
