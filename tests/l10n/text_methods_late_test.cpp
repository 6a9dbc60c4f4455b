#include <gtest/gtest.h>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

class LateTextMethods : public ::testing::Test {
protected:
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en-US"));
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt-PT"));
    const AppLocalizations es = AppLocalizations::forLanguageTag(QStringLiteral("es-MX"));
};

TEST_F(LateTextMethods, ArgumentsAreInsertedAsGiven) {
    EXPECT_EQ(en.deletedByUser(QString()), QStringLiteral("Deleted by "));
    EXPECT_EQ(en.liveChatStatusWithAgent(QString()), QStringLiteral(" is helping you"));
    EXPECT_EQ(en.confirmRequestIntro(QStringLiteral("Ana"), QString(), QStringLiteral("Install")),
              QStringLiteral("Hi Ana, this is . We'd like to confirm your Install appointment."));
    EXPECT_EQ(es.confirmRequestIntro(QStringLiteral("Ana"), QStringLiteral("Acme"), QStringLiteral("Visita")),
              QStringLiteral("Hola Ana, le contactamos de Acme. Nos gustaría confirmar su cita de Visita."));
    EXPECT_EQ(pt.confirmRequestEmailSubject(QStringLiteral("Medição")),
              QStringLiteral("Confirme seu agendamento de Medição"));
    EXPECT_EQ(en.supersedePaymentCarryover(QString(), QString(), QString()),
              QStringLiteral("Already paid . New total . Remaining ."));
    EXPECT_EQ(en.deleteRoleConfirmation(QStringLiteral("Crew")),
              QStringLiteral(
                  "Are you sure you want to delete the role \"Crew\"? Members with this role will need to "
                  "be reassigned."));
    EXPECT_EQ(es.poQtyTimesPrice(QStringLiteral("2"), QStringLiteral("$5.00")),
              QStringLiteral("Cant: 2 × $5.00"));
    EXPECT_EQ(es.todayAtTime(QStringLiteral("09:05")), QStringLiteral("Hoy a las 09:05"));
    for (const AppLocalizations* l10n : {&en, &pt, &es}) {
        EXPECT_EQ(l10n->refNumber(QStringLiteral("A-1")), QStringLiteral("Ref: A-1"));
        EXPECT_EQ(l10n->importHistoryCounts(1, 0).left(2), QStringLiteral("1 "));
    }
}

TEST_F(LateTextMethods, Counts) {
    EXPECT_EQ(en.orphanItemsCount(1), QStringLiteral("1 item"));
    EXPECT_EQ(en.orphanItemsCount(0), QStringLiteral("0 items"));
    EXPECT_EQ(pt.orphanItemsCount(12), QStringLiteral("12 itens"));
    EXPECT_EQ(es.orphanItemsCount(12), QStringLiteral("12 items"));
    EXPECT_EQ(en.activityAutoBumped(1), QStringLiteral("Automatically rescheduled once"));
    EXPECT_EQ(en.activityAutoBumped(2), QStringLiteral("Automatically rescheduled 2 times"));
    EXPECT_EQ(pt.activityAutoBumped(1), QStringLiteral("Reagendada automaticamente 1 vez"));
    EXPECT_EQ(en.minutes(1), QStringLiteral("1 minutes"));
    EXPECT_EQ(es.minutes(90), QStringLiteral("90 minutos"));
    EXPECT_EQ(en.jobsWithoutDrawing(1), QStringLiteral("1 job has no drawing — not counted in the sq ft"));
    EXPECT_EQ(en.jobsWithoutDrawing(3), QStringLiteral("3 jobs have no drawing — not counted in the sq ft"));
    EXPECT_EQ(en.pendingChanges(1500), QStringLiteral("1500 pending changes"));
    EXPECT_EQ(es.nProjects(1), QStringLiteral("1 Proyecto"));
    EXPECT_EQ(pt.nProjects(4), QStringLiteral("4 Projetos"));
    EXPECT_EQ(en.ordersCount(1), QStringLiteral("1 order"));
    EXPECT_EQ(es.ordersCount(2), QStringLiteral("2 pedidos"));
    EXPECT_EQ(es.itemsCount(1), QStringLiteral("1 artículo"));
    EXPECT_EQ(pt.itemsCount(3), QStringLiteral("3 itens"));
    EXPECT_EQ(es.importHistoryCounts(1, 0), QStringLiteral("1 creados, 0 actualizados"));
    EXPECT_EQ(pt.piecesCount(1), QStringLiteral("1 peça"));
    EXPECT_EQ(es.nItemsCount(3), QStringLiteral("3 Elementos"));
    EXPECT_EQ(pt.nItemsCount(1), QStringLiteral("1 Itens"));
}

TEST_F(LateTextMethods, KeyedTables) {
    EXPECT_EQ(pt.jobStepLabel(QStringLiteral("deposit_paid"), true), QStringLiteral("Sinal recebido"));
    EXPECT_EQ(es.jobStepLabel(QStringLiteral("has_invoice"), false), QStringLiteral("Factura aún no creada"));
    EXPECT_TRUE(en.jobStepLabel(QStringLiteral("has_permit"), true).isEmpty());

    EXPECT_EQ(en.bankStatementMatchedType(QStringLiteral("vendor_bill")), QStringLiteral("Vendor bill"));
    EXPECT_EQ(pt.bankStatementMatchedType(QStringLiteral("invoice")), QStringLiteral("Transação"));
    EXPECT_EQ(es.bankStatementPaymentField(QStringLiteral("payee")), QStringLiteral("Beneficiario"));
    EXPECT_EQ(pt.bankStatementPaymentField(QStringLiteral("ach_trace_id")), QStringLiteral("ach trace id"));

    EXPECT_EQ(pt.cardFieldLabel(QStringLiteral("checklist")), QStringLiteral("Checklist"));
    EXPECT_EQ(es.cardFieldLabel(QStringLiteral("checklist")), QStringLiteral("Lista de verificación"));
    EXPECT_EQ(es.cardFieldLabel(QStringLiteral("Checklist")), QStringLiteral("Checklist"));
    EXPECT_EQ(en.cardFieldLabel(QString()), QString());
}

TEST_F(LateTextMethods, PhraseListAndFixedTexts) {
    for (const AppLocalizations* l10n : {&en, &pt, &es}) {
        const QStringList phrases = l10n->generatingLinkPhrases();
        ASSERT_EQ(phrases.size(), 8);
        EXPECT_TRUE(phrases.last().endsWith(QStringLiteral("📊")));
        EXPECT_EQ(l10n->cooktop(), QStringLiteral("Cooktop"));
        EXPECT_TRUE(l10n->companycamTokenDialogDesc().endsWith(QStringLiteral("/access_tokens")));
    }
    EXPECT_EQ(pt.generatingLinkPhrases().first(),
              QStringLiteral("Preparando seu orçamento com carinho... ✨"));
    EXPECT_EQ(en.backofficeOnline(), QStringLiteral("Online"));
    EXPECT_EQ(pt.backofficeOnline(), QStringLiteral("Online"));
    EXPECT_EQ(es.backofficeOnline(), QStringLiteral("En línea"));
    EXPECT_EQ(pt.default_(), QStringLiteral("PADRÃO"));
    EXPECT_EQ(es.accountingDisabled(), es.accountingOff());
    EXPECT_NE(pt.sampleReviewName1(), en.sampleReviewName1());
}

}  // namespace
}  // namespace hm
