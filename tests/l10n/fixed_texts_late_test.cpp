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
TEST(LateTexts, GivenTextsInEveryLanguage) {
    const FixedText rows[] = {
        {&AppLocalizations::backofficeOnline, u"Online", u"Online", u"En línea"},
        {&AppLocalizations::supportChatGreetingTitle, u"Hi! I'm your Concierge", u"Olá! Sou seu Concierge",
         u"¡Hola! Soy tu Concierge"},
        {&AppLocalizations::supportChatGreeting,
         u"I can navigate the app, look up your data, create clients, and help with Hollowmere. Just ask.",
         u"Posso navegar no app, consultar seus dados, cadastrar clientes e ajudar com o Hollowmere. É só "
         u"pedir.",
         u"Puedo navegar en la app, consultar tus datos, crear clientes y ayudarte con Hollowmere. Solo "
         u"pide."},
        {&AppLocalizations::poNumberShort, u"PO #", u"Nº OC", u"Nº OC"},
        {&AppLocalizations::confirmRequestCallToAction,
         u"Could you please confirm this appointment? Reply YES to confirm, or let us know if you need to "
         u"reschedule. Thank you!",
         u"Você pode confirmar este agendamento? Responda SIM para confirmar, ou nos avise se precisar "
         u"remarcar. Obrigado!",
         u"¿Podría confirmar esta cita? Responda SÍ para confirmar, o avísenos si necesita reprogramar. "
         u"¡Gracias!"},
        {&AppLocalizations::cooktop, u"Cooktop", u"Cooktop", u"Cooktop"},
        {&AppLocalizations::setUpCompanyToUnlock,
         u"Set up your company to unlock this feature and everything else Hollowmere offers.",
         u"Configure sua empresa para desbloquear este recurso e tudo mais que o Hollowmere oferece.",
         u"Configura tu empresa para desbloquear esta función y todo lo demás que ofrece Hollowmere."},
        {&AppLocalizations::reminderSentVia, u"Reminder sent via", u"Lembrete enviado via",
         u"Recordatorio enviado vía"},
        {&AppLocalizations::switchedTo, u"Switched to", u"Trocado para", u"Cambiado a"},
        {&AppLocalizations::selected, u"selected", u"selecionados", u"seleccionados"},
        {&AppLocalizations::youAreUpToDate, u"You're up to date! 🎉", u"Você está em dia! 🎉",
         u"¡Estás al día! 🎉"},
        {&AppLocalizations::addFirstAddress, u"Add shipping, billing, or job site addresses.",
         u"Adicione endereços de entrega, cobrança ou locais de obra.",
         u"Agregue direcciones de envío, facturación o sitios de obra."},
        {&AppLocalizations::videosLabel, u"videos", u"vídeos", u"videos"},
        {&AppLocalizations::jobSiteLocation, u"Job site location", u"Local do serviço",
         u"Ubicación del trabajo"},
        {&AppLocalizations::gateway, u"Gateway", u"Gateway", u"Pasarela"},
        {&AppLocalizations::jobStepBuildBudget, u"Build the budget", u"Montar o budget",
         u"Armar el presupuesto"},
        {&AppLocalizations::newEstimate, u"New Estimate", u"Novo Estimate", u"Nueva Estimación"},
        {&AppLocalizations::collectDepositAction, u"Collect deposit", u"Cobrar depósito", u"Cobrar depósito"},
        {&AppLocalizations::sqft, u"sq ft", u"pés²", u"pies²"},
        {&AppLocalizations::sqm, u"sq m", u"m²", u"m²"},
        {&AppLocalizations::noChecklistItemsYet, u"No checklist items yet", u"Nenhum item no checklist ainda",
         u"Ningún elemento en el checklist todavía"},
        {&AppLocalizations::noInstallSignOffsYet, u"No install sign-offs yet",
         u"Nenhum sign-off de instalação ainda", u"Aún no hay sign-offs de instalación"},
        {&AppLocalizations::projectEstimate, u"Job Estimate", u"Estimate do Projeto",
         u"Estimación del Proyecto"},
        {&AppLocalizations::confirmDeleteProjectEstimate,
         u"Are you sure you want to delete this estimate? The record will be archived.",
         u"Tem certeza que deseja excluir este estimate? O registro será arquivado.",
         u"¿Estás seguro de que deseas eliminar esta estimación? El registro será archivado."},
        {&AppLocalizations::deleteProjectEstimate, u"Delete Estimate", u"Excluir Estimate",
         u"Eliminar estimación"},
        {&AppLocalizations::sendQuote, u"Send Estimate", u"Enviar Orçamento", u"Enviar Cotización"},
        {&AppLocalizations::createOrderInstallmentsInvoiceNote,
         u"A payment plan will be automatically created on the invoice based on the estimate terms.",
         u"Um plano de pagamento será criado automaticamente na fatura com base nas condições do orçamento.",
         u"Se creará automáticamente un plan de pagos en la factura según las condiciones de la cotización."},
        {&AppLocalizations::depositReceived, u"Deposit Received", u"Depósito Recebido", u"Depósito Recibido"},
        {&AppLocalizations::sendSupersededQuoteDescription,
         u"This estimate was replaced when a newer one went out. Sending it again puts it back in play and "
         u"supersedes the current estimate.",
         u"Esta cotação foi substituída quando uma mais nova foi enviada. Enviá-la de novo a coloca de volta "
         u"em jogo e substitui a cotação vigente.",
         u"Esta cotización fue reemplazada cuando se envió una más nueva. Enviarla de nuevo la vuelve a "
         u"poner en juego y reemplaza la cotización vigente."},
        {&AppLocalizations::quoteCreateJobTitle, u"Create the job", u"Criar a obra", u"Crear el trabajo"},
        {&AppLocalizations::quoteCreateJobDescription,
         u"The estimate is accepted and is not on a job yet: create the job for this client and build its "
         u"budget from it.",
         u"O orçamento foi aceito e ainda não está em uma obra: crie a obra deste cliente e monte o budget a "
         u"partir dele.",
         u"El estimado fue aceptado y aún no está en un trabajo: cree el trabajo de este cliente y arme el "
         u"presupuesto a partir de él."},
        {&AppLocalizations::jobStepBuildBudgetDescription,
         u"The estimate is accepted: build the job budget from it, by cost code.",
         u"O orçamento foi aceito: monte o budget da obra a partir dele, por cost code.",
         u"El estimado fue aceptado: arme el presupuesto del trabajo a partir de él, por cost code."},
        {&AppLocalizations::cancelAcceptanceExplanation,
         u"The estimate reverts to \"Sent\" status and the client can accept it again. WARNING: if Orders "
         u"have already been created from this estimate, they will remain — you'll need to cancel them "
         u"manually if needed.",
         u"O orçamento volta para o status \"Enviado\" e o cliente pode aceitá-lo novamente. ATENÇÃO: se já "
         u"existem Orders criadas a partir deste orçamento, elas continuarão existindo — você precisará "
         u"cancelá-las manualmente se necessário.",
         u"El presupuesto vuelve al estado \"Enviado\" y el cliente puede aceptarlo de nuevo. ATENCIÓN: si "
         u"ya existen Órdenes creadas a partir de este presupuesto, seguirán existiendo — deberá cancelarlas "
         u"manualmente si es necesario."},
        {&AppLocalizations::quoteAccepted, u"Estimate Accepted", u"Orçamento Aceito", u"Cotización Aceptada"},
        {&AppLocalizations::markAsAcceptedExplanation,
         u"Use this when the client has already accepted the estimate through another channel (phone, in "
         u"person, etc.). The estimate will be marked as accepted without sending an email to the client, "
         u"the job advances to the \"Approved\" stage, and you can create the Order next.",
         u"Use quando o cliente já aceitou o orçamento por outro canal (telefone, presencial, etc.). O "
         u"orçamento será marcado como aceito sem enviar email ao cliente, o projeto avança para o estágio "
         u"\"Aprovado\" e você poderá criar a Order em seguida.",
         u"Use cuando el cliente ya aceptó el presupuesto por otro canal (teléfono, presencial, etc.). El "
         u"presupuesto se marcará como aceptado sin enviar correo al cliente, el proyecto avanza a la etapa "
         u"\"Aprobado\" y podrá crear la Orden a continuación."},
        {&AppLocalizations::quoteApprovedInternallyTrigger, u"When the estimate is approved internally",
         u"Quando o orçamento é aprovado internamente", u"Cuando la cotización es aprobada internamente"},
        {&AppLocalizations::markAcceptedSupersedeBody,
         u"This job already has an accepted estimate. Do you want to supersede it and mark this one as "
         u"accepted?",
         u"Este projeto já possui uma cotação aceita. Deseja substituí-la e marcar esta como aceita?",
         u"Este proyecto ya tiene una cotización aceptada. ¿Desea reemplazarla y marcar esta como aceptada?"},
        {&AppLocalizations::supersedePaymentTitle, u"Existing payment on the estimate being replaced",
         u"Pagamento existente na cotação sendo substituída",
         u"Pago existente en la cotización que se está reemplazando"},
        {&AppLocalizations::approveQuoteExplanation,
         u"Once approved, the estimate will be ready to send to the client. The original requester will be "
         u"notified and the send dialog will open automatically.",
         u"Ao aprovar, o orçamento ficará pronto para ser enviado ao cliente. O autor da solicitação será "
         u"notificado e o modal de envio será aberto automaticamente.",
         u"Al aprobar, el presupuesto estará listo para enviarse al cliente. El autor de la solicitud será "
         u"notificado y el modal de envío se abrirá automáticamente."},
        {&AppLocalizations::quoteLineItemQtyHelper, u"Quantity or area in sq ft",
         u"Quantidade ou área em sq ft", u"Cantidad o área en sq ft"},
        {&AppLocalizations::quoteLineItemPriceHelper, u"Price per unit or per sq ft",
         u"Preço por unidade ou por sq ft", u"Precio por unidad o por sq ft"},
        {&AppLocalizations::mitered, u"Mitered", u"Mitered", u"Inglete"},
        {&AppLocalizations::quoteVersionNameHint, u"e.g. Vinyl plank swap, No island",
         u"ex.: Trocar por vinílico, Sem ilha", u"ej.: Cambio a vinílico, Sin isla"},
        {&AppLocalizations::sqFt, u"sq ft", u"sq ft", u"sq ft"},
        {&AppLocalizations::main, u"Main", u"Principal", u"Principal"},
        {&AppLocalizations::importHistoryReverted, u"Undone", u"Desfeita", u"Deshecha"},
        {&AppLocalizations::importHistoryUndoConfirmBody,
         u"Records created by this import will be removed and updated records restored.",
         u"Os registros criados por esta importação serão removidos e os atualizados restaurados.",
         u"Se eliminarán los registros creados y se restaurarán los actualizados."},
        {&AppLocalizations::companycamConnectDesc,
         u"Sync project photos automatically between Hollowmere and CompanyCam.",
         u"Sincronize fotos de projetos automaticamente entre o Hollowmere e o CompanyCam.",
         u"Sincroniza fotos de proyectos automáticamente entre Hollowmere y CompanyCam."},
        {&AppLocalizations::clearAllTransactions, u"Clear All", u"Conciliar todos", u"Conciliar todos"},
        {&AppLocalizations::unclearAll, u"Unclear All", u"Desfazer todos", u"Deshacer todos"},
        {&AppLocalizations::bankStatementChangeCategory, u"Change category", u"Mudar categoria",
         u"Cambiar categoría"},
        {&AppLocalizations::bankStatementFromFile, u"From the file", u"Do arquivo", u"Del archivo"},
        {&AppLocalizations::bankStatementTransactionId, u"Transaction ID", u"ID da transação",
         u"ID de la transacción"},
        {&AppLocalizations::bankStatementImported, u"Imported", u"Importado", u"Importado"},
        {&AppLocalizations::bankStatementImportedFile, u"Imported file", u"Arquivo importado",
         u"Archivo importado"},
        {&AppLocalizations::bankStatementConnectedBank, u"Connected bank", u"Banco conectado",
         u"Banco conectado"},
        {&AppLocalizations::bankStatementJournalEntry, u"Journal entry", u"Lançamento contábil",
         u"Asiento contable"},
        {&AppLocalizations::bankStatementMatchedTo, u"Matched to", u"Conciliado com", u"Conciliado con"},
        {&AppLocalizations::bankStatementBooks, u"In the books", u"Na contabilidade", u"En la contabilidad"},
        {&AppLocalizations::bankStatementPaymentDetails, u"Payment details", u"Dados do pagamento",
         u"Datos del pago"},
        {&AppLocalizations::bankStatementMerchant, u"Merchant", u"Estabelecimento", u"Comercio"},
        {&AppLocalizations::bankStatementBankText, u"As the bank wrote it", u"Como o banco escreveu",
         u"Como lo escribió el banco"},
        {&AppLocalizations::bankStatementBalanceAfter, u"Balance after", u"Saldo após", u"Saldo después"},
        {&AppLocalizations::bankStatementCheckNumber, u"Check number", u"Número do cheque",
         u"Número de cheque"},
        {&AppLocalizations::bankStatementInStore, u"In store", u"Na loja", u"En tienda"},
        {&AppLocalizations::bankStatementChannel, u"Channel", u"Canal", u"Canal"},
        {&AppLocalizations::bankStatementBankCategory, u"Bank's category", u"Categoria do banco",
         u"Categoría del banco"},
        {&AppLocalizations::bankStatementAuthorized, u"Authorized", u"Autorizado", u"Autorizado"},
        {&AppLocalizations::bankStatementStatementDate, u"Statement date", u"Data no extrato",
         u"Fecha en el extracto"},
        {&AppLocalizations::item, u"Item", u"Item", u"Elemento"},
        {&AppLocalizations::plBalanceSheetReports, u"P&L, Balance Sheet, Cash Flow & Aging reports",
         u"P&L, Balanço Patrimonial, Fluxo de Caixa e Relatórios de Vencimento",
         u"P&L, Balance General, Flujo de Caja e Informes de Vencimiento"},
        {&AppLocalizations::previewQbCustomersInvoices,
         u"Preview customers, invoices, items & more (read-only)",
         u"Visualize clientes, faturas, itens e mais (somente leitura)",
         u"Previsualice clientes, facturas, artículos y más (solo lectura)"},
        {&AppLocalizations::quickbooksRetrySuccess, u"Retry started successfully!",
         u"Retry iniciado com sucesso!", u"¡Reintento iniciado con éxito!"},
        {&AppLocalizations::createApiTokensDescription,
         u"Create API tokens to allow external applications to access your data via the public API.\n\nBase "
         u"URL: /api/v1/public",
         u"Crie tokens de API para permitir que aplicações externas acessem seus dados pela API "
         u"pública.\n\nURL base: /api/v1/public",
         u"Cree tokens de API para permitir que aplicaciones externas accedan a sus datos a través de la API "
         u"pública.\n\nURL base: /api/v1/public"},
        {&AppLocalizations::backofficeLiveFeed, u"Live Feed", u"Ao Vivo", u"En Vivo"},
        {&AppLocalizations::withError, u"with error", u"com erro", u"con error"},
        {&AppLocalizations::toQuickBooks, u"to QuickBooks", u"para QuickBooks", u"para QuickBooks"},
        {&AppLocalizations::payrollPerHour, u"/hour", u"/hora", u"/hora"},
        {&AppLocalizations::payrollPerYear, u"/year", u"/ano", u"/año"},
        {&AppLocalizations::payrollPaid, u"Paid", u"Pago em", u"Pagado"},
        {&AppLocalizations::jobsByStage, u"Jobs by stage", u"Jobs por etapa", u"Trabajos por etapa"},
        {&AppLocalizations::totalJobs, u"Total Jobs", u"Total de Jobs", u"Total de Trabajos"},
        {&AppLocalizations::statusBreakdown, u"Status Breakdown", u"Por Status", u"Por Estado"},
        {&AppLocalizations::taxByCustomer, u"Tax by customer", u"Imposto por cliente",
         u"Impuesto por cliente"},
        {&AppLocalizations::taxByRate, u"Tax by rate", u"Imposto por alíquota", u"Impuesto por tasa"},
        {&AppLocalizations::salesTaxBasisNote,
         u"Orders by sale date, cancelled ones excluded. Taxable is the amount the tax was charged on.",
         u"Pedidos pela data da venda, sem os cancelados. Tributável é o valor sobre o qual o imposto foi "
         u"cobrado.",
         u"Pedidos por fecha de venta, sin los cancelados. Gravable es el monto sobre el que se cobró el "
         u"impuesto."},
        {&AppLocalizations::viewAllFemale, u"View all", u"Ver todas", u"Ver todas"},
        {&AppLocalizations::nColorsCount, u"color\" and \"colors", u"cor\" and \"cores",
         u"color\" and \"colores"},
        {&AppLocalizations::default_, u"DEFAULT", u"PADRÃO", u"ESTÁNDAR"},
        {&AppLocalizations::businessInfo, u"Business Info", u"Informações", u"Información Comercial"},
        {&AppLocalizations::supplierContactsEmpty,
         u"No contacts yet. Add the account rep, inside sales, billing or tech support so purchase orders "
         u"reach the right person.",
         u"Nenhum contato ainda. Adicione o representante, o vendedor interno, o financeiro ou o suporte "
         u"técnico para que os pedidos de compra cheguem à pessoa certa.",
         u"Aún no hay contactos. Agregue al representante, ventas internas, facturación o soporte técnico "
         u"para que las órdenes de compra lleguen a la persona correcta."},
        {&AppLocalizations::accountingOff, u"Accounting is off", u"Contabilidade desativada",
         u"Contabilidad desactivada"},
        {&AppLocalizations::accountingOn, u"Accounting is on", u"Contabilidade ativada",
         u"Contabilidad activada"},
        {&AppLocalizations::accountingCloseBooks, u"Close books", u"Fechar", u"Cerrar"},
        {&AppLocalizations::accountingDisabled, u"Accounting turned off", u"Contabilidade desativada",
         u"Contabilidad desactivada"},
        {&AppLocalizations::accountingPeriodClosing, u"Closing the books", u"Fechamento de período",
         u"Cierre de período"},
        {&AppLocalizations::fluidPayDescription, u"Cards and bank account (ACH) via Fluid Pay",
         u"Cartões e conta bancária (ACH) via Fluid Pay", u"Tarjetas y cuenta bancaria (ACH) vía Fluid Pay"},
        {&AppLocalizations::finixDescription, u"Credit and debit cards via Finix",
         u"Cartões de crédito e débito via Finix", u"Tarjetas de crédito y débito vía Finix"},
        {&AppLocalizations::helcimDescription, u"Credit and debit cards via Helcim",
         u"Cartões de crédito e débito via Helcim", u"Tarjetas de crédito y débito vía Helcim"},
        {&AppLocalizations::quickbooksPaymentsDescription, u"Cards via QuickBooks Payments",
         u"Cartões via QuickBooks Payments", u"Tarjetas vía QuickBooks Payments"},
        {&AppLocalizations::squareDescription, u"Cards, Apple Pay, Google Pay, Cash App",
         u"Cartões, Apple Pay, Google Pay, Cash App", u"Tarjetas, Apple Pay, Google Pay, Cash App"},
        {&AppLocalizations::paypalDescription, u"PayPal, Venmo, Cards", u"PayPal, Venmo, Cartões",
         u"PayPal, Venmo, Tarjetas"},
        {&AppLocalizations::stripeDescription, u"Cards, Apple Pay, Google Pay, ACH",
         u"Cartões, Apple Pay, Google Pay, ACH", u"Tarjetas, Apple Pay, Google Pay, ACH"},
        {&AppLocalizations::gatewayFeaturedNote,
         u"Exclusive Hollowmere partnership: the best processing rates available, negotiated for your shop.",
         u"Parceria exclusiva do Hollowmere: as melhores taxas de processamento, negociadas para a sua loja.",
         u"Alianza exclusiva de Hollowmere: las mejores tasas de procesamiento, negociadas para tu taller."},
        {&AppLocalizations::calendarScopePerFacility, u"Per facility", u"Por unidade", u"Por ubicación"},
        {&AppLocalizations::calendarScopeFacilityLabel, u"Facility", u"Unidade", u"Ubicación"},
        {&AppLocalizations::calendarScopeFacilityHelper, u"Changes only affect this facility.",
         u"As alterações afetam apenas esta unidade.", u"Los cambios solo afectan a esta ubicación."},
        {&AppLocalizations::sizeXLarge, u"Extra large", u"Extra", u"Extra"},
        {&AppLocalizations::notificationPrivacyNote,
         u"You can disable notifications at any time in the app settings.",
         u"Você pode desativar as notificações a qualquer momento nas configurações do app.",
         u"Puedes desactivar las notificaciones en cualquier momento"},
        {&AppLocalizations::installSignOffBody, u"Sign-Off Body", u"Corpo do Sign-Off",
         u"Cuerpo del Sign-Off"},
        {&AppLocalizations::smsSandboxVerifyPhoneHint,
         u"Enter the number you want to verify. You'll receive a 6-digit code via SMS.",
         u"Informe o número que deseja verificar. Você receberá um código de 6 dígitos por SMS.",
         u"Ingresa el número que deseas verificar. Recibirás un código de 6 dígitos por SMS."},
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
