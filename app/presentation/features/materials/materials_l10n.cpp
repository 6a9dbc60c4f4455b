#include "presentation/features/materials/materials_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// Key, English, Portuguese, Spanish.
constexpr l10n::KeyedText kMaterialsTexts[] = {
    {"materials", "Materials", "Materiais", "Materiales"},
    {"equipment", "Equipment", "Equipamentos", "Equipos"},
    {"planned", "Planned", "Planejado", "Planificado"},
    {"ordered", "Ordered", "Pedido", "Pedido"},
    {"delivered", "Delivered", "Entregue", "Entregado"},
    {"warehouse", "In the shop", "No galpão", "En el galpón"},
    {"late", "Late", "Atrasado", "Atrasado"},
    {"empty-materials", "Nothing on this job is planned, ordered, or in the shop yet.",
     "Nada desta obra foi planejado, pedido ou está no galpão ainda.",
     "Nada de esta obra está planificado, pedido ni en el galpón todavía."},
    {"load-error", "Could not load materials.", "Não foi possível carregar os materiais.",
     "No se pudieron cargar los materiales."},
    {"retry", "Retry", "Tentar novamente", "Reintentar"},
    {"tie-task", "Watch this delivery", "Vigiar esta entrega", "Vigilar esta entrega"},
    {"task", "Schedule task", "Tarefa do cronograma", "Tarea del cronograma"},
    {"unlink", "Stop watching", "Parar de vigiar", "Dejar de vigilar"},
    {"owned", "Owned", "Próprio", "Propio"},
    {"rented", "Rented", "Alugado", "Alquilado"},
    {"available", "Available", "Disponível", "Disponible"},
    {"on-job", "On a job", "Em uma obra", "En una obra"},
    {"returned", "Returned", "Devolvido", "Devuelto"},
    {"rental-due", "Back on", "Devolver em", "Devolver el"},
    {"return-reminder", "Return is due", "Devolução vencendo", "Toca devolverlo"},
    {"maintenance", "Service", "Manutenção", "Mantenimiento"},
    {"maintenance-due", "Service due", "Manutenção em", "Mantenimiento el"},
    {"maintenance-reminder", "Service is due", "Manutenção vencendo", "Toca mantenimiento"},
    {"hours", "Hours", "Horas", "Horas"},
    {"hourly-cost", "Cost per hour", "Custo por hora", "Costo por hora"},
    {"log-hours", "Log hours", "Lançar horas", "Registrar horas"},
    {"add-equipment", "Add equipment", "Adicionar equipamento", "Agregar equipo"},
    {"name", "Name", "Nome", "Nombre"},
    {"save", "Save", "Salvar", "Guardar"},
    {"cancel", "Cancel", "Cancelar", "Cancelar"},
    {"confirm", "Confirm", "Confirmar", "Confirmar"},
    {"job-cost", "Count these hours in job cost", "Contar estas horas no custo da obra",
     "Contar estas horas en el costo de la obra"},
    {"job-cost-help", "Off until you confirm. Labor and purchases stay as they are today.",
     "Desligado até você confirmar. Mão de obra e compras continuam como hoje.",
     "Apagado hasta que confirmes. La mano de obra y las compras siguen como hoy."},
    {"job-cost-confirm", "Add equipment hours to this company's job cost? You can turn it off again.",
     "Somar as horas de equipamento ao custo das obras desta empresa? Você pode desligar depois.",
     "¿Sumar las horas de equipo al costo de las obras de esta empresa? Puedes apagarlo de nuevo."},
    {"on-this-job", "On this job", "Nesta obra", "En esta obra"},
    {"qr", "QR code", "QR code", "Código QR"},
    {"interval", "Repeat every (days)", "Repetir a cada (dias)", "Repetir cada (días)"},
    {"complete-maintenance", "Mark service done", "Marcar manutenção feita", "Marcar mantenimiento hecho"},
    {"empty-equipment", "No equipment yet. Add the first machine.",
     "Nenhum equipamento ainda. Adicione a primeira máquina.",
     "Aún no hay equipos. Agrega la primera máquina."},
    {"rental-needs-date", "A rental needs the day it goes back.", "Um aluguel precisa do dia da devolução.",
     "Un alquiler necesita el día de devolución."},
    {"close", "Close", "Fechar", "Cerrar"},
};

}  // namespace

QString MaterialsL10n::mat(const QString& key) const {
    return l10n::pickKeyed(l10n_, key, kMaterialsTexts);
}

}  // namespace hm
