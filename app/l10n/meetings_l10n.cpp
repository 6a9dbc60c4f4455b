#include "l10n/meetings_l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// English, Portuguese, Spanish.
constexpr l10n::KeyedText kMeetingTexts[] = {
    {"meetings", "Meetings", "Reuniões", "Reuniones"},
    {"new", "New meeting", "Nova reunião", "Nueva reunión"},
    {"empty", "No meetings on this job yet.", "Este job ainda não tem reuniões.",
     "Aún no hay reuniones en esta obra."},
    {"load-error", "Could not load the meetings.", "Não foi possível carregar as reuniões.",
     "No se pudieron cargar las reuniones."},
    {"retry", "Retry", "Tentar novamente", "Reintentar"},
    {"save", "Save", "Salvar", "Guardar"},
    {"saving", "Saving…", "Salvando…", "Guardando…"},
    {"save-error", "The meeting was not saved. Try again.", "A reunião não foi salva. Tente novamente.",
     "No se guardó la reunión. Intenta de nuevo."},
    {"type-oac", "OAC", "OAC", "OAC"},
    {"type-sub", "Sub", "Sub", "Sub"},
    {"type-internal", "Internal", "Interna", "Interna"},
    {"new-series", "New series", "Nova série", "Nueva serie"},
    {"date", "Date", "Data", "Fecha"},
    {"title", "Series title", "Título da série", "Título de la serie"},
    {"agenda", "Agenda", "Pauta", "Agenda"},
    {"minutes", "Minutes", "Ata", "Acta"},
    {"attendees", "Who is here", "Quem está", "Quién está"},
    {"crew", "Crew", "Equipe", "Equipo"},
    {"client", "Client", "Cliente", "Cliente"},
    {"sub", "Subs", "Subs", "Subs"},
    {"no-client", "This job has no client yet.", "Este job ainda não tem cliente.",
     "Esta obra todavía no tiene cliente."},
    {"no-subs", "No subs in the directory.", "Não há subs no diretório.", "No hay subs en el directorio."},
    {"actions", "Action items", "Itens de ação", "Pendientes"},
    {"action-body", "What needs doing", "O que precisa ser feito", "Qué hay que hacer"},
    {"owner", "Owner", "Dono", "Responsable"},
    {"due", "Due", "Prazo", "Plazo"},
    {"add-action", "Add action item", "Adicionar item", "Agregar pendiente"},
    {"mark-done", "Mark done", "Marcar feito", "Marcar hecho"},
    {"open", "Open", "Aberto", "Abierto"},
    {"done", "Done", "Feito", "Hecho"},
    {"carried", "Carried forward", "Passou para a seguinte", "Pasó a la siguiente"},
    {"carried-note", "From the previous meeting", "Da reunião anterior", "De la reunión anterior"},
    {"none-yet", "Save the meeting to add action items.", "Salve a reunião para adicionar itens.",
     "Guarda la reunión para agregar pendientes."},
    {"open-count", "open", "abertos", "abiertos"},
    {"pdf", "Minutes PDF", "Ata em PDF", "Acta en PDF"},
    {"pdf-error", "The PDF was not created. Try again.", "O PDF não foi criado. Tente novamente.",
     "No se creó el PDF. Intenta de nuevo."},
};

}  // namespace

QString MeetingsL10n::mt(const AppLocalizations& l10n, const QString& key) {
    return l10n::pickKeyed(l10n, key, kMeetingTexts);
}

}  // namespace hm
