#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {

namespace {

// Where CompanyCam users create a personal access token (host and path, shown without a scheme).
constexpr char kCompanyCamTokenPage[] = "app.companycam.com/access_tokens";

struct StepLabel {
    const char* key;
    l10n::KeyedText met;
    l10n::KeyedText notMet;
};

constexpr StepLabel kJobSteps[] = {
    {"has_quote",
     {"", "Estimate created", "Orçamento criado", "Estimado creado"},
     {"", "Estimate not created yet", "Orçamento ainda não criado", "Estimado aún no creado"}},
    {"deposit_paid",
     {"", "Deposit received", "Sinal recebido", "Depósito recibido"},
     {"", "Deposit not received yet", "Sinal ainda não recebido", "Depósito aún no recibido"}},
    {"has_budget",
     {"", "Budget built from the estimate", "Budget montado a partir do orçamento",
      "Presupuesto armado desde el estimado"},
     {"", "Budget not built yet", "Budget ainda não montado", "Presupuesto aún no armado"}},
    {"has_schedule",
     {"", "Schedule built", "Cronograma montado", "Cronograma armado"},
     {"", "Schedule not built yet", "Cronograma ainda não montado", "Cronograma aún no armado"}},
    {"has_daily_log",
     {"", "Daily log started", "Diário de obra iniciado", "Bitácora diaria iniciada"},
     {"", "No daily log yet", "Nenhum diário de obra ainda", "Aún no hay bitácora diaria"}},
    {"has_punch_list",
     {"", "Punch list started", "Lista de pendências iniciada", "Lista de pendientes iniciada"},
     {"", "Punch list not started yet", "Lista de pendências ainda não iniciada",
      "Lista de pendientes aún no iniciada"}},
    {"has_invoice",
     {"", "Invoice created", "Fatura criada", "Factura creada"},
     {"", "Invoice not created yet", "Fatura ainda não criada", "Factura aún no creada"}},
};

constexpr l10n::KeyedText kMatchedTypes[] = {
    {"payment", "Payment", "Pagamento", "Pago"},
    {"vendor_bill", "Vendor bill", "Conta de fornecedor", "Factura de proveedor"},
};

constexpr l10n::KeyedText kPaymentFields[] = {
    {"payee", "Payee", "Favorecido", "Beneficiario"},
    {"payer", "Payer", "Pagador", "Pagador"},
    {"reference_number", "Reference Number", "Número de Referência", "Número de Referencia"},
    {"payment_method", "Payment Method", "Método de Pagamento", "Método de Pago"},
    {"payment_processor", "Processor", "Processador", "Procesador"},
    {"by_order_of", "By order of", "Por ordem de", "Por orden de"},
    {"reason", "Reason", "Motivo", "Motivo"},
    {"ppd_id", "PPD ID", "PPD ID", "PPD ID"},
};

constexpr l10n::KeyedText kCardFields[] = {
    {"thumbnail", "Drawing thumbnail", "Miniatura do desenho", "Miniatura del dibujo"},
    {"name", "Job name", "Nome do projeto", "Nombre del proyecto"},
    {"code", "Code", "Código", "Código"},
    {"client", "Client", "Cliente", "Cliente"},
    {"billToAccount", "Bill-to account", "Conta de faturamento", "Cuenta de facturación"},
    {"salesperson", "Salesperson", "Vendedor", "Vendedor"},
    {"location", "Location", "Localização", "Ubicación"},
    {"activities", "Scheduled activities", "Atividades agendadas", "Actividades programadas"},
    {"value", "Value", "Valor", "Valor"},
    {"daysInStage", "Days in stage", "Dias na etapa", "Días en etapa"},
    {"deadline", "Deadline", "Prazo", "Fecha límite"},
    {"counts", "Counts (drawings/estimates)", "Contagens (desenhos/orçamentos)",
     "Conteos (dibujos/cotizaciones)"},
    {"pendingTasks", "Pending tasks", "Tarefas pendentes", "Tareas pendientes"},
    {"checklist", "Checklist", "Checklist", "Lista de verificación"},
};

constexpr l10n::KeyedText kLinkPhrases[] = {
    {"", "Crafting your quote with care... ✨", "Preparando seu orçamento com carinho... ✨",
     "Preparando tu presupuesto con cariño... ✨"},
    {"", "Almost there! Your client will love it... 💎", "Quase lá! Seu cliente vai adorar... 💎",
     "¡Casi listo! Tu cliente lo va a adorar... 💎"},
    {"", "Putting together every detail... 🎯", "Montando tudo nos mínimos detalhes... 🎯",
     "Armando todo al detalle... 🎯"},
    {"", "Your professionalism makes the difference! 🏆", "Seu profissionalismo faz a diferença! 🏆",
     "¡Tu profesionalismo marca la diferencia! 🏆"},
    {"", "A great quote opens doors... 🚀", "Um ótimo orçamento abre portas... 🚀",
     "Un gran presupuesto abre puertas... 🚀"},
    {"", "Finalizing to impress... 💼", "Finalizando para impressionar... 💼",
     "Finalizando para impresionar... 💼"},
    {"", "Every detail counts to close the deal! 🤝", "Cada detalhe conta para fechar o negócio! 🤝",
     "¡Cada detalle cuenta para cerrar el trato! 🤝"},
    {"", "Turning numbers into confidence... 📊", "Transformando números em confiança... 📊",
     "Transformando números en confianza... 📊"},
};

}  // namespace

QString AppLocalizations::jobStepLabel(const QString& key, bool met) const {
    for (const StepLabel& step : kJobSteps) {
        if (key == QLatin1String(step.key)) return l10n::pickRow(*this, met ? step.met : step.notMet);
    }
    return QString(QLatin1String(""));
}

QStringList AppLocalizations::generatingLinkPhrases() const {
    QStringList phrases;
    phrases.reserve(std::size(kLinkPhrases));
    for (const l10n::KeyedText& phrase : kLinkPhrases) phrases.append(l10n::pickRow(*this, phrase));
    return phrases;
}

QString AppLocalizations::companycamTokenDialogDesc() const {
    const QString address = QString::fromUtf8(kCompanyCamTokenPage);
    return l10n::pickEnPtEs(*this,
                            QStringLiteral("Paste below the Personal Access Token generated at ") + address,
                            QStringLiteral("Cole abaixo o Personal Access Token gerado em ") + address,
                            QStringLiteral("Pega abajo el Personal Access Token generado en ") + address);
}

QString AppLocalizations::bankStatementMatchedType(const QString& key) const {
    if (const l10n::KeyedText* row = l10n::findKeyed(key, kMatchedTypes)) return l10n::pickRow(*this, *row);
    return l10n::pickEnPtEs(*this, QStringLiteral("Transaction"), QStringLiteral("Transação"),
                            QStringLiteral("Transacción"));
}

QString AppLocalizations::bankStatementPaymentField(const QString& key) const {
    if (const l10n::KeyedText* row = l10n::findKeyed(key, kPaymentFields)) return l10n::pickRow(*this, *row);
    QString label = key;
    return label.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString AppLocalizations::cardFieldLabel(const QString& key) const {
    return l10n::pickKeyed(*this, key, kCardFields);
}

QString AppLocalizations::nItemsCount(int count) const {
    return QString::number(count) + QLatin1Char(' ') + items();
}

}  // namespace hm
