#include "presentation/features/job_team/project_access_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// Key, English, Portuguese, Spanish.
constexpr l10n::KeyedText kTexts[] = {
    {"title", "Job team", "Equipe do job", "Equipo de la obra"},
    {"switch", "Only job team members see a job", "Só a equipe de cada job vê o job",
     "Solo el equipo de cada obra la ve"},
    {"switch-hint", "Owners and admins always see every job. Off: everyone sees every job, as before.",
     "Donos e admins sempre veem todos. Desligado: todo mundo vê todos, como antes.",
     "Dueños y administradores siempre ven todas. Apagado: todos ven todas, como antes."},
    {"off-note", "Access by job is off: the roles below are saved and apply when it is turned on.",
     "O acesso por job está desligado: os papéis ficam salvos e valem quando ligar.",
     "El acceso por obra está apagado: los papeles se guardan y valen al encenderlo."},
    {"none", "Not on this job", "Fora do job", "No está en la obra"},
    {"manager", "Job manager", "Gerente do job", "Gerente de la obra"},
    {"member", "Member", "Membro", "Miembro"},
    {"viewer", "View only", "Só leitura", "Solo ver"},
    {"assigned", "Assigned to this job", "Responsável pelo job", "Asignado a esta obra"},
    {"company-admin", "Owner or admin: sees every job", "Dono ou admin: vê todos",
     "Dueño o administrador: ve todas"},
    {"save", "Save team", "Salvar equipe", "Guardar equipo"},
    {"saved", "Team saved", "Equipe salva", "Equipo guardado"},
    {"error", "Not saved. Try again.", "Não foi salvo. Tente novamente.", "No se guardó. Intenta de nuevo."},
    {"load-error", "Could not load the job team.", "Não foi possível carregar a equipe.",
     "No se pudo cargar el equipo."},
    {"retry", "Retry", "Tentar novamente", "Reintentar"},
};

}  // namespace

QString ProjectAccessL10n::pa(const QString& key) const {
    return l10n::pickKeyed(l10n_, key, kTexts);
}

}  // namespace hm
