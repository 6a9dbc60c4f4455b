#include "l10n/resource_planning_l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

constexpr l10n::KeyedText kResourcePlanningTexts[] = {
    {"title", "Resource planning", "Planejamento de recursos", "Planificación de recursos"},
    {"mode", "Labor", "Mão de obra", "Mano de obra"},
    {"entry", "Labor plan", "Plano de mão de obra", "Plan de mano de obra"},
    {"previous", "Previous week", "Semana anterior", "Semana anterior"},
    {"next", "Next week", "Semana seguinte", "Semana siguiente"},
    {"retry", "Retry", "Tentar de novo", "Reintentar"},
    {"load-error", "Could not load the labor plan.", "Não foi possível carregar o plano de mão de obra.",
     "No se pudo cargar el plan de mano de obra."},
    {"save-error", "Could not save the hours.", "Não foi possível salvar as horas.",
     "No se pudieron guardar las horas."},
    {"short", "Short", "Falta", "Falta"},
    {"surplus", "Extra", "Sobra", "Sobra"},
    {"even", "Even", "Empate", "Empate"},
    {"expired", "Expired", "Vencida", "Vencida"},
    {"expiring", "Expiring", "A vencer", "Por vencer"},
    {"conflict", "Conflict", "Conflito", "Conflicto"},
    {"set-hours", "Set hours", "Definir horas", "Definir horas"},
    {"save", "Save", "Salvar", "Guardar"},
    {"clear", "Clear", "Limpar", "Borrar"},
    {"demand", "demand", "demanda", "demanda"},
    {"supply", "on hand", "disponível", "disponible"},
    {"unassigned", "Unassigned", "Sem equipe", "Sin cuadrilla"},
    {"people", "People", "Pessoas", "Personas"},
    {"off", "Off", "De folga", "Libre"},
    {"empty", "No crew is on the board this week.", "Nenhuma equipe está no quadro nesta semana.",
     "Ninguna cuadrilla está en el cuadro esta semana."},
    {"missing", "Tasks with a crew and no hours", "Tarefas com equipe e sem horas",
     "Tareas con cuadrilla y sin horas"},
};

}  // namespace

QString ResourcePlanningL10n::rp(const AppLocalizations& l10n, const QString& key) {
    return l10n::pickKeyed(l10n, key, kResourcePlanningTexts);
}

}  // namespace hm
