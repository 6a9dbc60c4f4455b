#include <gtest/gtest.h>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

struct FixedText {
    QString (AppLocalizations::*getter)() const;
    const char16_t* english;
    const char16_t* portuguese;
    const char16_t* spanish;
};

// Rows whose texts are fixed in all three languages (not plain translations of the English).
TEST(CoreTexts, GivenTextsInEveryLanguage) {
    const FixedText rows[] = {
        {&AppLocalizations::user, u"user", u"usuário", u"usuario"},
        {&AppLocalizations::projects, u"Jobs", u"Obras", u"Obras"},
        {&AppLocalizations::permQuickBooks, u"QuickBooks integration", u"Integração QuickBooks",
         u"Integración QuickBooks"},
        {&AppLocalizations::permGroupMarketplace, u"Marketplace", u"Marketplace", u"Marketplace"},
        {&AppLocalizations::permManageGoHighLevel, u"Manage GoHighLevel", u"Gerenciar GoHighLevel",
         u"Gestionar GoHighLevel"},
        {&AppLocalizations::permViewAnalytics, u"View analytics", u"Ver analytics", u"Ver analytics"},
        {&AppLocalizations::projectTypeBar, u"Bar", u"Bar", u"Bar"},
        {&AppLocalizations::checkInGreetingMorning, u"Good morning! 👋", u"Bom dia! 👋", u"¡Buenos días! 👋"},
        {&AppLocalizations::checkInGreetingAfternoon, u"Good afternoon! 👋", u"Boa tarde! 👋",
         u"¡Buenas tardes! 👋"},
        {&AppLocalizations::checkInGreetingEvening, u"Good evening! 👋", u"Boa noite! 👋",
         u"¡Buenas noches! 👋"},
        {&AppLocalizations::endBreakNow, u"End Break", u"Encerrar Pausa", u"Terminar Pausa"},
        {&AppLocalizations::startBreakNow, u"Start Break", u"Iniciar Pausa", u"Iniciar Pausa"},
        {&AppLocalizations::breakTimeReminder, u"Break time! Don't forget to start your break",
         u"Hora do intervalo! Não esqueça de iniciar seu break",
         u"¡Hora del descanso! No olvide iniciar su pausa"},
        {&AppLocalizations::endBreak, u"End Break", u"Encerrar Intervalo", u"Terminar Descanso"},
        {&AppLocalizations::sortByAmount, u"Amount", u"Valor", u"Valor"},
        {&AppLocalizations::amount, u"Amount", u"Valor", u"Valor"},
        {&AppLocalizations::pdfQuoteTitle, u"ESTIMATE", u"ORÇAMENTO", u"ESTIMADO"},
        {&AppLocalizations::pdfInvoiceTitle, u"INVOICE", u"FATURA", u"FACTURA"},
        {&AppLocalizations::requisitionProject, u"Job", u"Projeto", u"Proyecto"},
        {&AppLocalizations::pdfQty, u"Qty", u"Qtd", u"Cant"},
        {&AppLocalizations::pdfUnitPrice, u"Unit Price", u"Preço Unit.", u"Precio Unit."},
        {&AppLocalizations::pdfTotal, u"Total", u"Total", u"Total"},
        {&AppLocalizations::pdfSubtotal, u"Subtotal:", u"Subtotal:", u"Subtotal:"},
        {&AppLocalizations::cash, u"Cash", u"À Vista", u"Al Contado"},
        {&AppLocalizations::installments, u"Installments", u"Parcelado", u"En Cuotas"},
        {&AppLocalizations::paidInFull, u"PAID IN FULL", u"PAGO INTEGRALMENTE", u"PAGADO EN SU TOTALIDAD"},
        {&AppLocalizations::totalCommissions, u"Total", u"Total", u"Total"},
        {&AppLocalizations::open, u"Open", u"Abrir", u"Abrir"},
        {&AppLocalizations::active, u"ACTIVE", u"ATIVO", u"ACTIVO"},
        {&AppLocalizations::webhooks, u"Webhooks", u"Webhooks", u"Webhooks"},
        {&AppLocalizations::onboardingFeatureDrive, u"Hollowmere Drive", u"Hollowmere Drive",
         u"Hollowmere Drive"},
        {&AppLocalizations::errorGeneric, u"Error", u"Erro", u"Error"},
        {&AppLocalizations::changeClientKeepsIssuedDocuments,
         u"Estimates and invoices already sent stay with the previous client. Only drafts follow the job.",
         u"Orçamentos e faturas já enviados continuam no cliente anterior. Só os rascunhos acompanham o job.",
         u"Los presupuestos y facturas ya enviados siguen con el cliente anterior. Solo los borradores "
         u"acompañan al trabajo."},
        {&AppLocalizations::printJobHeader, u"Print Job Header", u"Imprimir Job Header",
         u"Imprimir Job Header"},
        {&AppLocalizations::tags, u"Tags", u"Tags", u"Etiquetas"},
        {&AppLocalizations::createYourFirstProject,
         u"Create your first job to estimate it, schedule the crew and get paid.",
         u"Crie seu primeiro projeto para começar a gerenciar orçamentos.",
         u"Crea tu primer proyecto para comenzar a gestionar cotizaciones."},
        {&AppLocalizations::projectStageProduction, u"In progress", u"Em obra", u"En obra"},
        {&AppLocalizations::projectStageApproved, u"Estimate accepted", u"Orçamento aceito",
         u"Estimado aceptado"},
        {&AppLocalizations::projectStageQuoted, u"Estimate sent", u"Orçamento enviado", u"Estimado enviado"},
        {&AppLocalizations::quoteCreated, u"Estimate created successfully!", u"Orçamento criado com sucesso!",
         u"¡Cotización creada exitosamente!"},
        {&AppLocalizations::quoteUpdated, u"Estimate updated successfully!",
         u"Orçamento atualizado com sucesso!", u"¡Cotización actualizada exitosamente!"},
        {&AppLocalizations::no, u"No", u"Não", u"No"},
        {&AppLocalizations::signInstallSignOff, u"Sign Sign-Off", u"Assinar Sign-Off", u"Firmar Sign-Off"},
        {&AppLocalizations::skipInstallSignOff, u"Skip Sign-Off", u"Pular Sign-Off", u"Omitir Sign-Off"},
        {&AppLocalizations::collectInstallSignOffBeforeComplete,
         u"Collect the install sign-off before completing?",
         u"Deseja coletar o sign-off de instalação antes de concluir?",
         u"¿Desea recoger el sign-off de instalación antes de completar?"},
        {&AppLocalizations::installSignOff, u"Install Sign-Off", u"Sign-Off de Instalação",
         u"Sign-Off de Instalación"},
        {&AppLocalizations::accountingProfitAndLoss, u"Profit & Loss", u"DRE", u"Estado de resultados"},
        {&AppLocalizations::form1099Tab, u"1099", u"1099", u"1099"},
        {&AppLocalizations::zipCodeLabel, u"Zip Code", u"CEP", u"Código Postal"},
        {&AppLocalizations::qbLabelNo, u"No", u"Não", u"No"},
        {&AppLocalizations::qbLabelMemo, u"Memo", u"Observação", u"Memo"},
        {&AppLocalizations::qbLabelAddressLine2, u"Address 2", u"Complemento", u"Dirección 2"},
        {&AppLocalizations::qbLabelLastSync, u"Last Sync", u"Último Sync", u"Última Sincronización"},
        {&AppLocalizations::qbLabelSyncStatus, u"Sync Status", u"Status Sync", u"Estado de Sincronización"},
        {&AppLocalizations::qbLabelQbCustomerId, u"QB Customer ID", u"ID Cliente QB", u"ID Cliente QB"},
        {&AppLocalizations::appleSignInUnavailable, u"Sign in with Apple is not available.",
         u"O Sign in with Apple não está disponível.", u"Sign in with Apple no está disponible."},
        {&AppLocalizations::appleSignInNotAvailableOnDevice,
         u"Sign in with Apple is not available on this device.",
         u"O Sign in with Apple não está disponível neste dispositivo.",
         u"Sign in with Apple no está disponible en este dispositivo."},
        {&AppLocalizations::signupTypeIntro, u"Pick how you will use Hollowmere. You can change it later.",
         u"Escolha como você vai usar o Hollowmere. Dá para mudar depois.",
         u"Elija cómo va a usar Hollowmere. Puede cambiarlo después."},
        {&AppLocalizations::zipCode, u"ZIP Code", u"CEP", u"Código postal"},
        {&AppLocalizations::roleFacilityManager, u"Facility Manager", u"Gerente de Filial",
         u"Gerente de Sucursal"},
        {&AppLocalizations::noScheduleTemplatesHint,
         u"Create the sequence you repeat on every job: template, release, CAD, cutting, install.",
         u"Crie a sequência que vocês repetem em todo job, como template, liberação, CAD, corte e "
         u"instalação.",
         u"Cree la secuencia que repiten en cada trabajo: plantilla, liberación, CAD, corte e instalación."},
        {&AppLocalizations::requestPaperworkRelease, u"Ask for the paperwork of what has to be redone",
         u"Pedir o paperwork do que refazer", u"Pedir el paperwork de lo que hay que rehacer"},
        {&AppLocalizations::chat, u"Chat", u"Chat", u"Chat"},
        {&AppLocalizations::subsTab, u"Subs", u"Subs", u"Subs"},
        {&AppLocalizations::ticketsTab, u"Tickets", u"Chamados", u"Tickets"},
        {&AppLocalizations::liveChatEndAction, u"End chat", u"Encerrar", u"Finalizar"},
        {&AppLocalizations::liveChatEndTitle, u"End chat", u"Encerrar atendimento", u"Finalizar chat"},
        {&AppLocalizations::status, u"Status", u"Status", u"Estado"},
        {&AppLocalizations::quotesApproved, u"Estimates approved", u"Quotes aprovados",
         u"Presupuestos aprobados"},
        {&AppLocalizations::quotesCreated, u"Estimates created", u"Quotes criados", u"Presupuestos creados"},
        {&AppLocalizations::jobs, u"Jobs", u"Jobs", u"Trabajos"},
        {&AppLocalizations::jobsBySalesperson, u"Jobs by salesperson", u"Jobs por vendedor",
         u"Trabajos por vendedor"},
        {&AppLocalizations::vendorBills, u"Vendor Bills", u"Contas a Pagar", u"Cuentas por Pagar"},
        {&AppLocalizations::jobShopYard, u"Shop / yard", u"Base ou depósito", u"Base o bodega"},
        {&AppLocalizations::commissionSelectQuoteOptional, u"Estimate (Optional)", u"Quote (Opcional)",
         u"Cotización (Opcional)"},
        {&AppLocalizations::invoiceSyncedToQuickBooks, u"Invoice exported to QuickBooks successfully",
         u"Invoice exportada para o QuickBooks com sucesso", u"Factura exportada a QuickBooks exitosamente"},
        {&AppLocalizations::quickbooksReconnectRequired,
         u"Your QuickBooks connection has expired or was disconnected. Please reconnect in QuickBooks "
         u"settings to export this invoice.",
         u"Sua conexão com o QuickBooks expirou ou foi desconectada. Reconecte nas configurações do "
         u"QuickBooks para exportar esta invoice.",
         u"Su conexión con QuickBooks ha expirado o se ha desconectado. Reconéctese en la configuración de "
         u"QuickBooks para exportar esta factura."},
        {&AppLocalizations::exportToQuickBooks, u"Export to QuickBooks", u"Exportar p/ QuickBooks",
         u"Exportar a QuickBooks"},
        {&AppLocalizations::pdfPresetsMaxReached, u"Up to 4 templates per email. Unselect one to swap.",
         u"No máximo 4 modelos por e-mail. Desmarque um para trocar.",
         u"Máximo 4 plantillas por correo. Desmarque una para cambiar."},
        {&AppLocalizations::selectTemplate, u"Select Template", u"Selecionar Template",
         u"Seleccionar Plantilla"},
        {&AppLocalizations::pdfAgreementTitle, u"CUSTOMER AGREEMENT", u"CONTRATO", u"ACUERDO"},
        {&AppLocalizations::newPaymentTermHint, u"e.g. NET 30", u"ex.: NET 30", u"ej.: NET 30"},
        {&AppLocalizations::subtotal, u"Subtotal", u"Subtotal", u"Subtotal"},
        {&AppLocalizations::poNumberHint, u"e.g. PO-2026-001", u"Ex: PO-2026-001", u"Ej: PO-2026-001"},
        {&AppLocalizations::correctPaymentAmountHint,
         u"Use when the amount recorded in the app does not match what the client actually paid. The invoice "
         u"and order are recalculated.",
         u"Use quando o valor registrado no app não bate com o que o cliente realmente pagou. A invoice e a "
         u"order são recalculadas.",
         u"Úselo cuando el importe registrado en la app no coincide con lo que el cliente realmente pagó. La "
         u"factura y la orden se recalculan."},
        {&AppLocalizations::refundMerchantAccountNotice,
         u"This payment went through your merchant account. The app cannot move money back — the refund will "
         u"only be recorded here.",
         u"Este pagamento foi feito pela sua merchant account. O app não consegue devolver o dinheiro — o "
         u"reembolso será apenas registrado aqui.",
         u"Este pago se realizó a través de su cuenta de comerciante. La app no puede devolver el dinero — "
         u"el reembolso solo se registrará aquí."},
        {&AppLocalizations::invalidExpiryYear, u"Please enter a valid expiry year (YYYY).",
         u"Insira um ano de expiração válido (AAAA).", u"Ingrese un año de expiración válido (AAAA)."},
        {&AppLocalizations::paymentMethodHelper,
         u"How the payment was made: check, cash, card, PIX, transfer, etc.",
         u"Como o pagamento foi realizado: cheque, dinheiro, cartão, PIX, transferência, etc.",
         u"Cómo se realizó el pago: cheque, efectivo, tarjeta, transferencia, etc."},
        {&AppLocalizations::confirmUndoActivityStart,
         u"Put this activity back to not started? The timer and the check-in are cleared. Use it when the "
         u"start was tapped by mistake.",
         u"Voltar esta atividade para não iniciada? O cronômetro e o check-in são apagados. Use quando o "
         u"início foi tocado por engano.",
         u"¿Volver esta actividad a no iniciada? Se borran el cronómetro y el check-in. Úsalo cuando el "
         u"inicio se tocó por error."},
        {&AppLocalizations::endTime, u"End", u"Saída", u"Salida"},
        {&AppLocalizations::startTime, u"Start", u"Entrada", u"Entrada"},
        {&AppLocalizations::noChecklistItems, u"No checklist items", u"Nenhum item no checklist",
         u"No hay elementos en la lista"},
        {&AppLocalizations::checklist, u"Checklist", u"Checklist", u"Lista de verificación"},
        {&AppLocalizations::general, u"General", u"Geral", u"General"},
        {&AppLocalizations::categoryGeneral, u"General", u"Geral", u"General"},
        {&AppLocalizations::submitInstallSignOff, u"Submit Sign-Off", u"Enviar Sign-Off", u"Enviar Sign-Off"},
        {&AppLocalizations::installSignOffSigned, u"Sign-off signed successfully",
         u"Sign-off assinado com sucesso", u"Sign-off firmado con éxito"},
        {&AppLocalizations::searchHint, u"Search jobs, clients...", u"Buscar obras, clientes...",
         u"Buscar obras, clientes..."},
        {&AppLocalizations::financialsDueToday, u"Due today", u"Contas do dia", u"Cuentas del día"},
        {&AppLocalizations::addressLine2Label, u"Address Line 2", u"Complemento", u"Dirección línea 2"},
        {&AppLocalizations::hoursAbbr, u"hr", u"hr", u"hr"},
        {&AppLocalizations::minutesAbbr, u"min", u"min", u"min"},
        {&AppLocalizations::minutesShort, u"min", u"min", u"min"},
    };
    const auto en = AppLocalizations::forLanguageTag(QStringLiteral("en-US"));
    const auto pt = AppLocalizations::forLanguageTag(QStringLiteral("pt-BR"));
    const auto es = AppLocalizations::forLanguageTag(QStringLiteral("es-ES"));
    const auto fr = AppLocalizations::forLanguageTag(QStringLiteral("fr-FR"));
    for (const FixedText& row : rows) {
        const QString english = QString::fromUtf16(row.english);
        EXPECT_EQ((en.*row.getter)(), english);
        EXPECT_EQ((pt.*row.getter)(), QString::fromUtf16(row.portuguese)) << english.toStdString();
        EXPECT_EQ((es.*row.getter)(), QString::fromUtf16(row.spanish)) << english.toStdString();
        EXPECT_EQ((fr.*row.getter)(), english);
    }
}

}  // namespace
}  // namespace hm
