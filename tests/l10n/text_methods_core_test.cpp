#include <gtest/gtest.h>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

class CoreTextMethods : public ::testing::Test {
protected:
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en-US"));
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt-BR"));
    const AppLocalizations es = AppLocalizations::forLanguageTag(QStringLiteral("es-ES"));
};

TEST_F(CoreTextMethods, QuotedArgumentsSitDirectlyInsideTheQuotes) {
    EXPECT_EQ(
        en.permissionDeniedRequiredMessage(QStringLiteral("Approve/reject estimates")),
        QStringLiteral("Missing permission: \"Approve/reject estimates\". Ask your company administrator to "
                       "enable it under Settings → Team."));
    EXPECT_EQ(pt.permissionDeniedRequiredMessage(QStringLiteral("X")),
              QStringLiteral(
                  "Sem permissão: \"X\". Peça ao administrador da empresa para habilitar em Configurações "
                  "→ Equipe."));
    EXPECT_EQ(es.qbVendorImportedAsSupplier(QStringLiteral("Acme")),
              QStringLiteral("Proveedor \"Acme\" importado"));
    EXPECT_EQ(en.quickbooksLinkEstimateSubtitle(QStringLiteral("E-7")),
              QStringLiteral("Select a quote to link with \"E-7\""));
}

TEST_F(CoreTextMethods, ArgumentsKeepTheirOrderPerLanguage) {
    EXPECT_EQ(
        en.offScheduleReasonMessage(QStringLiteral("Clock In"), QStringLiteral("08:00")),
        QStringLiteral("You are performing \"Clock In\" outside the scheduled time (08:00). Please provide a "
                       "reason:"));
    EXPECT_EQ(
        es.offScheduleReasonMessage(QStringLiteral("Registrar Entrada"), QStringLiteral("08:00")),
        QStringLiteral("Está realizando \"Registrar Entrada\" fuera del horario previsto (08:00). Por favor, "
                       "informe el motivo:"));
    // The company comes first in the call but after the number in the text, with a line break before the
    // link.
    EXPECT_EQ(
        en.quoteApprovalMessage(QStringLiteral("Stone Co"), QStringLiteral("1042"),
                                QStringLiteral("https://x")),
        QStringLiteral("Hi! Here is estimate #1042 from Stone Co. Approve or decline directly from this "
                       "link:\nhttps://x"));
    EXPECT_EQ(pt.cannotMoveProjectFromTo(QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral("Não é possível mover de A para B"));
    EXPECT_EQ(en.pageOfPages(2, 7, 130), QStringLiteral("Page 2 of 7 • 130 total"));
    EXPECT_EQ(en.participantOutsideWorkHours(QStringLiteral("Ana"), QStringLiteral("08:00"),
                                             QStringLiteral("12:00")),
              QStringLiteral("Ana only works 08:00 - 12:00 that day"));
    EXPECT_EQ(en.statementImportResult(3, 1, 12),
              QStringLiteral("3 new lines, 1 matched, 12 already imported"));
    EXPECT_EQ(es.pdfPresetsAttachmentCount(3), QStringLiteral("Se adjuntarán 3 PDF"));
    EXPECT_EQ(pt.activityMovedTo(QStringLiteral("Ana"), QStringLiteral("05/03")),
              QStringLiteral("Movido para Ana em 05/03"));
}

TEST_F(CoreTextMethods, ArgumentsAreInsertedUnchanged) {
    EXPECT_EQ(en.participantDayOff(QString()), QStringLiteral(" is off that day"));
    EXPECT_EQ(en.verifyEmailDescription(QString()),
              QStringLiteral("We sent a verification link to . Click the link to verify your email."));
    EXPECT_EQ(en.invoiceHashNumber(QStringLiteral("007")), QStringLiteral("Invoice #007"));
    EXPECT_EQ(en.installmentNumber(3), QStringLiteral("Installment 3"));
    EXPECT_EQ(es.schedulePayment(12000), QStringLiteral("Pago 12000"));
    EXPECT_EQ(en.downloadingUpdate(QStringLiteral("42")), QStringLiteral("Downloading... 42%"));
    EXPECT_EQ(en.resendInSeconds(1), QStringLiteral("Resend in 1 s"));
    EXPECT_EQ(pt.andMoreItems(3), QStringLiteral("e mais 3..."));
    EXPECT_EQ(es.errorWithDetails(QStringLiteral("x")), QStringLiteral("Error: x"));
    EXPECT_EQ(pt.paymentRecordError(QString()), QStringLiteral("Erro ao registrar pagamento: "));
    EXPECT_EQ(
        pt.deletePaymentConfirmation(QStringLiteral("R$ 10,00")),
        QStringLiteral(
            "Tem certeza que deseja excluir o pagamento de R$ 10,00? Esta ação não pode ser desfeita."));
    for (const AppLocalizations* l10n : {&en, &pt, &es})
        EXPECT_EQ(l10n->minutesLateOption(15), QStringLiteral("15 min"));
}

struct CountCase {
    int count;
    const char16_t* english;
    const char16_t* portuguese;
    const char16_t* spanish;
};

void expectCounts(const char* name, QString (AppLocalizations::*method)(int) const,
                  std::initializer_list<CountCase> cases) {
    const auto en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const auto pt = AppLocalizations::forLanguageTag(QStringLiteral("pt"));
    const auto es = AppLocalizations::forLanguageTag(QStringLiteral("es"));
    for (const CountCase& c : cases) {
        EXPECT_EQ((en.*method)(c.count), QString::fromUtf16(c.english)) << name << " " << c.count;
        EXPECT_EQ((pt.*method)(c.count), QString::fromUtf16(c.portuguese)) << name << " " << c.count;
        EXPECT_EQ((es.*method)(c.count), QString::fromUtf16(c.spanish)) << name << " " << c.count;
    }
}

TEST_F(CoreTextMethods, SingularOnlyForExactlyOne) {
    expectCounts("itemsSelected", &AppLocalizations::itemsSelected,
                 {{0, u"0 items selected", u"0 itens selecionados", u"0 artículos seleccionados"},
                  {1, u"1 item selected", u"1 item selecionado", u"1 artículo seleccionado"},
                  {2, u"2 items selected", u"2 itens selecionados", u"2 artículos seleccionados"},
                  {-1, u"-1 items selected", u"-1 itens selecionados", u"-1 artículos seleccionados"}});
    expectCounts("projectsCount", &AppLocalizations::projectsCount,
                 {{1, u"1 job", u"1 projeto", u"1 proyecto"}, {0, u"0 jobs", u"0 projetos", u"0 proyectos"}});
    // Portuguese has one form for every count; Spanish still chooses.
    expectCounts(
        "quickbooksResultFailed", &AppLocalizations::quickbooksResultFailed,
        {{1, u"1 failed", u"1 com falha", u"1 fallido"}, {3, u"3 failed", u"3 com falha", u"3 fallidos"}});
    // Spanish reuses the Portuguese pieces.
    expectCounts("quickbooksResultImported", &AppLocalizations::quickbooksResultImported,
                 {{1, u"1 imported", u"1 importado", u"1 importado"},
                  {2, u"2 imported", u"2 importados", u"2 importados"}});
    expectCounts("statementSimilarWaiting", &AppLocalizations::statementSimilarWaiting,
                 {{1, u"Posted. 1 more from this merchant is waiting.",
                   u"Lançado. Há mais 1 desse fornecedor esperando.",
                   u"Registrado. Hay 1 más de este proveedor pendiente."},
                  {0, u"Posted. 0 more from this merchant are waiting.",
                   u"Lançado. Há mais 0 desse fornecedor esperando.",
                   u"Registrado. Hay 0 más de este proveedor pendientes."}});
    expectCounts("statementSimilarPosted", &AppLocalizations::statementSimilarPosted,
                 {{1, u"1 more posted to the same account.", u"Mais 1 lançada na mesma conta.",
                   u"1 más registrada en la misma cuenta."},
                  {2, u"2 more posted to the same account.", u"Mais 2 lançadas na mesma conta.",
                   u"2 más registradas en la misma cuenta."}});
    expectCounts("reservedPiecesWillBeReleasedWarning",
                 &AppLocalizations::reservedPiecesWillBeReleasedWarning,
                 {{1, u"\n\n⚠️ 1 reserved piece will be released back to inventory.",
                   u"\n\n⚠️ 1 peça reservada será liberada para o inventário.",
                   u"\n\n⚠️ 1 pieza reservada será liberada al inventario."},
                  {2, u"\n\n⚠️ 2 reserved pieces will be released back to inventory.",
                   u"\n\n⚠️ 2 peças reservadas serão liberadas para o inventário.",
                   u"\n\n⚠️ 2 piezas reservadas serán liberadas al inventario."}});
}

TEST_F(CoreTextMethods, CountsWithOneFormForEveryCount) {
    expectCounts("dayEndsInMinutes", &AppLocalizations::dayEndsInMinutes,
                 {{1, u"Your workday ends in 1 minutes", u"Seu expediente termina em 1 minutos",
                   u"Su jornada termina en 1 minutos"}});
    expectCounts("invoiceOverdueByDays", &AppLocalizations::invoiceOverdueByDays,
                 {{1, u"This invoice is overdue by 1 days", u"Esta fatura está vencida há 1 dias",
                   u"Esta factura está vencida hace 1 días"}});
    expectCounts("confirmBatchDelete", &AppLocalizations::confirmBatchDelete,
                 {{1, u"Are you sure you want to delete 1 items?", u"Tem certeza que deseja excluir 1 itens?",
                   u"¿Estás seguro de que deseas eliminar 1 elementos?"}});
}

TEST_F(CoreTextMethods, NamesGivenTwiceGiveTheSameTexts) {
    for (const AppLocalizations* l10n : {&en, &pt, &es}) {
        EXPECT_EQ(l10n->accountingBankType(), l10n->typeLabel());
        EXPECT_EQ(l10n->poCustomMessageOptional(), l10n->customMessage());
        EXPECT_EQ(l10n->sortByAmount(), l10n->amount());
        EXPECT_EQ(l10n->minutesShort(), l10n->minutesAbbr());
        EXPECT_EQ(l10n->categoryGeneral(), l10n->general());
    }
    EXPECT_EQ(en.endBreakNow(), en.endBreak());
    EXPECT_NE(pt.endBreakNow(), pt.endBreak());
}

TEST_F(CoreTextMethods, ProjectTypeNames) {
    EXPECT_EQ(pt.translateProjectType(QStringLiteral("kitchen_remodel"), false),
              QStringLiteral("kitchen_remodel"));
    EXPECT_EQ(pt.translateProjectType(QStringLiteral("kitchen_remodel"), true),
              QStringLiteral("Reforma de cozinha"));
    EXPECT_EQ(es.translateProjectType(QStringLiteral("tenant_improvement"), true),
              QStringLiteral("Mejoras para inquilino"));
    EXPECT_EQ(en.translateProjectType(QStringLiteral("deck_outdoor"), true),
              QStringLiteral("Deck / Outdoor"));
    for (const AppLocalizations* l10n : {&en, &pt, &es}) {
        EXPECT_EQ(l10n->translateProjectType(QStringLiteral("bar"), true), QStringLiteral("Bar"));
        EXPECT_EQ(l10n->translateProjectType(QStringLiteral("sauna"), true), QStringLiteral("sauna"));
        EXPECT_EQ(l10n->translateProjectType(QStringLiteral("other"), true), l10n->accountTypeOther());
        EXPECT_EQ(l10n->translateProjectType(QStringLiteral("window_sill"), true),
                  l10n->projectTypeWindowSill());
    }
    // The match is exact.
    EXPECT_EQ(en.translateProjectType(QStringLiteral("Kitchen"), true), QStringLiteral("Kitchen"));
    EXPECT_EQ(pt.translateProjectType(QStringLiteral("kitchen"), true), QStringLiteral("Cozinha"));
}

}  // namespace
}  // namespace hm
