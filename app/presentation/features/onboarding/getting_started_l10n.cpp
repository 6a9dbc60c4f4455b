#include "presentation/features/onboarding/getting_started_l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {

QString GettingStartedL10n::pick(const char* english, const char* spanish, const char* portuguese) const {
    return l10n::pickEnEsPt(l10n_, QString::fromUtf8(english), QString::fromUtf8(spanish),
                            QString::fromUtf8(portuguese));
}

QString GettingStartedL10n::gsTitle() const {
    return pick("Getting started", "Para empezar", "Primeiros passos");
}
QString GettingStartedL10n::gsEmail() const {
    return pick("Confirm your email (link in your inbox)", "Confirme su correo (enlace en su bandeja)",
                "Confirme seu e-mail (link na sua caixa de entrada)");
}
QString GettingStartedL10n::gsProfile() const {
    return pick("Company profile and logo", "Perfil y logo de la empresa", "Perfil e logo da empresa");
}
QString GettingStartedL10n::gsClient() const {
    return pick("Add your first client", "Agregue su primer cliente", "Cadastre seu primeiro cliente");
}
QString GettingStartedL10n::gsJob() const {
    return pick("Create your first job", "Cree su primer trabajo", "Crie seu primeiro job");
}
QString GettingStartedL10n::gsEstimate() const {
    return pick("Send your first estimate", "Envíe su primer estimado", "Mande seu primeiro orçamento");
}
QString GettingStartedL10n::gsEstimateFor(const QString& name) const {
    return pick("For ", "Para ", "Para ") + name;
}
QString GettingStartedL10n::gsForeman() const {
    return pick("Invite your foreman", "Invite a su capataz", "Convide seu encarregado");
}
QString GettingStartedL10n::gsDailyLog() const {
    return pick("Log your first day on site", "Registre su primer día en la obra",
                "Registre o primeiro dia na obra");
}
QString GettingStartedL10n::gsDailyLogWhy() const {
    return pick("Crew, weather, work done and photos, signed in a minute",
                "Cuadrilla, clima, trabajo hecho y fotos, firmado en un minuto",
                "Equipe, clima, serviço feito e fotos, assinado em um minuto");
}
QString GettingStartedL10n::gsTexts() const {
    return pick("Text your clients", "Envíe mensajes de texto a sus clientes", "Mande SMS aos seus clientes");
}
QString GettingStartedL10n::gsTextsWhy() const {
    return pick("Estimates, invoices and pay links by text",
                "Estimados, facturas y enlaces de pago por texto",
                "Orçamentos, faturas e links de pagamento por SMS");
}
QString GettingStartedL10n::gsReviews() const {
    return pick("Connect your Google Business Profile", "Conecte su perfil de Google Business",
                "Conecte seu Perfil da Empresa no Google");
}
QString GettingStartedL10n::gsReviewsWhy() const {
    return pick("Get Google reviews from finished jobs", "Reseñas de Google al terminar cada trabajo",
                "Avaliações no Google ao concluir cada job");
}
QString GettingStartedL10n::gsAddSample() const {
    return pick("Add a sample job", "Agregar un trabajo de ejemplo", "Criar um job de exemplo");
}
QString GettingStartedL10n::gsRemoveSample() const {
    return pick("Remove the sample job", "Quitar el trabajo de ejemplo", "Apagar o job de exemplo");
}
QString GettingStartedL10n::gsHide() const {
    return pick("Hide", "Ocultar", "Esconder");
}
QString GettingStartedL10n::gsSampleNote() const {
    return pick(
        "The sample job (Sample Client, the job and its estimate) is only for looking around. It does not "
        "count as a step.",
        "El trabajo de ejemplo (Cliente de ejemplo, el trabajo y su estimado) es solo para explorar. No "
        "cuenta como paso.",
        "O job de exemplo (Cliente de exemplo, o job e o orçamento) é só para explorar. Não conta como "
        "passo.");
}
QString GettingStartedL10n::messagesJobEmpty() const {
    return pick(
        "No conversations yet. Client conversations live on a job: create one and your client can message "
        "you from the portal.",
        "Aún no hay conversaciones. Las conversaciones con clientes viven en un trabajo: cree uno y su "
        "cliente le escribe desde el portal.",
        "Ainda não há conversas. A conversa com o cliente fica no job: crie um e o cliente fala com você "
        "pelo portal.");
}
QString GettingStartedL10n::messagesEstimateEmpty(const QString& jobName) const {
    const QString name = jobName.trimmed();
    if (name.isEmpty()) {
        return pick(
            "No conversations yet. This job has no estimate. Send it and the client can reply from the "
            "portal.",
            "Aún no hay conversaciones. Este trabajo no tiene estimado. Envíelo y el cliente puede "
            "responder desde el portal.",
            "Ainda não há conversas. Este job não tem orçamento. Envie e o cliente responde pelo portal.");
    }
    return pick("No conversations yet. ", "Aún no hay conversaciones. ", "Ainda não há conversas. ") + name +
           pick(" has no estimate. Send it and the client can reply from the portal.",
                " no tiene estimado. Envíelo y el cliente puede responder desde el portal.",
                " não tem orçamento. Envie e o cliente responde pelo portal.");
}
QString GettingStartedL10n::gsSampleTradeTitle() const {
    return pick("What kind of work do you do?", "¿Qué tipo de trabajo hace?",
                "Que tipo de serviço você faz?");
}
QString GettingStartedL10n::gsSampleClient() const {
    return pick("Sample Client", "Cliente de ejemplo", "Cliente de exemplo");
}
QString GettingStartedL10n::gsRemoveSampleTitle() const {
    return pick("Remove the sample job?", "¿Quitar el trabajo de ejemplo?", "Apagar o job de exemplo?");
}
QString GettingStartedL10n::gsRemoveSampleConfirm() const {
    return pick("Remove", "Quitar", "Apagar");
}

}  // namespace hm
