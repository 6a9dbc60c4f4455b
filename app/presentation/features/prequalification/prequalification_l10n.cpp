#include "presentation/features/prequalification/prequalification_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// Key, English, Portuguese, Spanish.
constexpr l10n::KeyedText kPrequalificationTexts[] = {
    {"title", "Prequalification", "Pré-qualificação", "Precalificación"},
    {"open", "Prequalification", "Pré-qualificação", "Precalificación"},
    {"send", "Send questionnaire", "Enviar questionário", "Enviar cuestionario"},
    {"waiting", "Waiting for the sub to answer.", "Aguardando a resposta do sub.",
     "Esperando la respuesta del sub."},
    {"submitted", "Submitted, ready to review.", "Enviado, pronto para revisar.",
     "Enviado, listo para revisar."},
    {"approved", "Approved until", "Aprovada até", "Aprobada hasta"},
    {"rejected", "Rejected", "Recusada", "Rechazada"},
    {"expired", "Expired", "Vencida", "Vencida"},
    {"none", "No questionnaire sent yet.", "Nenhum questionário enviado.",
     "Aún no se envió un cuestionario."},
    {"score", "Score", "Nota", "Nota"},
    {"valid-until", "Valid until", "Válida até", "Vigente hasta"},
    {"approve", "Approve", "Aprovar", "Aprobar"},
    {"reject", "Reject", "Recusar", "Rechazar"},
    {"questions", "Questions", "Perguntas", "Preguntas"},
    {"add", "Add question", "Adicionar pergunta", "Agregar pregunta"},
    {"save-questions", "Save questions", "Salvar perguntas", "Guardar preguntas"},
    {"reset", "Use the standard questionnaire", "Usar o questionário padrão",
     "Usar el cuestionario estándar"},
    {"reset-confirm",
     "Replace the questions with the standard set? Links already sent keep their own questions.",
     "Trocar as perguntas pelo conjunto padrão? Links já enviados mantêm as próprias perguntas.",
     "¿Reemplazar las preguntas por el conjunto estándar? Los enlaces ya enviados conservan sus preguntas."},
    {"cancel", "Cancel", "Cancelar", "Cancelar"},
    {"block", "Block subcontracts above", "Bloquear subcontratos acima de",
     "Bloquear subcontratos por encima de"},
    {"block-hint", "Leave empty to keep today's behavior: any sub can receive a subcontract.",
     "Deixe vazio para manter o comportamento de hoje: qualquer sub pode receber um subcontrato.",
     "Déjalo vacío para mantener el comportamiento de hoy: cualquier sub puede recibir un subcontrato."},
    {"save-limit", "Save limit", "Salvar limite", "Guardar límite"},
    {"link", "Link for the sub", "Link para o sub", "Enlace para el sub"},
    {"required", "Required", "Obrigatória", "Obligatoria"},
    {"label", "Label", "Texto", "Texto"},
    {"notes", "Notes", "Observações", "Notas"},
    {"load-error", "Could not load prequalification.", "Não foi possível carregar a pré-qualificação.",
     "No se pudo cargar la precalificación."},
    {"retry", "Retry", "Tentar novamente", "Reintentar"},
    {"saved", "Saved", "Salvo", "Guardado"},
    {"save-error", "Could not save. Try again.", "Não foi possível salvar. Tente novamente.",
     "No se pudo guardar. Intenta de nuevo."},
    {"kind-text", "Text", "Texto", "Texto"},
    {"kind-yes_no", "Yes or no", "Sim ou não", "Sí o no"},
    {"kind-number", "Number", "Número", "Número"},
    {"kind-date", "Date", "Data", "Fecha"},
    {"kind-upload", "Upload", "Arquivo", "Archivo"},
    {"yes", "Yes", "Sim", "Sí"},
    {"no", "No", "Não", "No"},
    {"new-question", "New question", "Nova pergunta", "Nueva pregunta"},
};

}  // namespace

QString PrequalificationL10n::pq(const QString& key) const {
    return l10n::pickKeyed(l10n_, key, kPrequalificationTexts);
}

}  // namespace hm
