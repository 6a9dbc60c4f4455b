#include "presentation/features/bid_packages/bid_packages_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// Key, English, Portuguese, Spanish.
constexpr l10n::KeyedText kBidPackageTexts[] = {
    {"title", "Bids", "Cotações", "Licitaciones"},
    {"new", "New bid package", "Novo pacote de cotação", "Nuevo paquete de licitación"},
    {"empty",
     "No bid packages yet. Send one scope to several subs, compare their prices side by side and turn the "
     "winner into a subcontract.",
     "Nenhum pacote de cotação ainda. Envie um escopo para vários subempreiteiros, compare os preços lado a "
     "lado e transforme o vencedor em subcontrato.",
     "Aún no hay paquetes de licitación. Envía un alcance a varios subcontratistas, compara sus precios lado "
     "a "
     "lado y convierte al ganador en un subcontrato."},
    {"load-error", "Could not load the bids.", "Não foi possível carregar as cotações.",
     "No se pudieron cargar las licitaciones."},
    {"retry", "Retry", "Tentar novamente", "Reintentar"},
    {"name", "What are you bidding out?", "O que você vai cotar?", "¿Qué vas a licitar?"},
    {"name-hint", "Drywall hang and finish", "Instalação e acabamento de drywall",
     "Instalación y acabado de drywall"},
    {"scope", "Scope of work", "Escopo do serviço", "Alcance del trabajo"},
    {"due", "Bids due", "Prazo das cotações", "Fecha límite de ofertas"},
    {"no-due", "No due date", "Sem prazo", "Sin fecha límite"},
    {"subs", "Subs to invite", "Subempreiteiros a convidar", "Subcontratistas a invitar"},
    {"no-subs", "No subs in your directory yet. Add them under Directory, then come back.",
     "Nenhum subempreiteiro no seu diretório ainda. Cadastre em Diretório e volte aqui.",
     "Aún no hay subcontratistas en tu directorio. Agrégalos en Directorio y vuelve."},
    {"subs-load-error", "Could not load subs. Try again.",
     "Não foi possível carregar os subempreiteiros. Tente novamente.",
     "No se pudieron cargar los subcontratistas. Intenta de nuevo."},
    {"all-invited",
     "All subs in your directory are already invited. Add another under Directory, then come back.",
     "Todos os subempreiteiros do seu diretório já foram convidados. Cadastre outro em Diretório e volte "
     "aqui.",
     "Todos los subcontratistas de tu directorio ya están invitados. Agrega otro en Directorio y vuelve."},
    {"send", "Send to subs", "Enviar aos subempreiteiros", "Enviar a los subcontratistas"},
    {"send-hint", "Each sub gets an email with a link to send a price. No account, no password.",
     "Cada subempreiteiro recebe um e-mail com um link para enviar o preço. Sem conta, sem senha.",
     "Cada subcontratista recibe un correo con un enlace para enviar su precio. Sin cuenta, sin contraseña."},
    {"required", "Complete this field.", "Preencha este campo.", "Completa este campo."},
    {"pick-sub", "Pick at least one sub.", "Escolha pelo menos um subempreiteiro.",
     "Elige al menos un subcontratista."},
    {"save-error", "Not saved. Try again.", "Não foi salvo. Tente novamente.",
     "No se guardó. Intenta de nuevo."},
    {"open", "Open", "Aberta", "Abierta"},
    {"awarded", "Awarded", "Fechada com vencedor", "Adjudicada"},
    {"void", "Closed", "Encerrada", "Cerrada"},
    {"sent", "Waiting", "Aguardando", "Esperando"},
    {"reminded", "Reminded", "Lembrete enviado", "Recordatorio enviado"},
    {"submitted", "Price in", "Preço recebido", "Precio recibido"},
    {"declined", "Not bidding", "Não vai cotar", "No cotiza"},
    {"lowest", "Lowest", "Menor", "Más bajo"},
    {"winner", "Winner", "Vencedor", "Ganador"},
    {"prices", "prices in", "preços recebidos", "precios recibidos"},
    {"days", "days", "dias", "días"},
    {"link", "Link for this sub", "Link deste subempreiteiro", "Enlace de este subcontratista"},
    {"copy", "Copy link", "Copiar link", "Copiar enlace"},
    {"copied", "Link copied", "Link copiado", "Enlace copiado"},
    {"award", "Award", "Escolher", "Adjudicar"},
    {"award-confirm",
     "Award this bid? It becomes a draft subcontract for this amount, and the other links stop taking "
     "prices.",
     "Escolher esta proposta? Ela vira um subcontrato em rascunho com este valor, e os outros links param de "
     "receber preço.",
     "¿Adjudicar esta oferta? Se vuelve un subcontrato en borrador por este monto y los otros enlaces dejan "
     "de "
     "recibir precios."},
    {"confirm", "Confirm", "Confirmar", "Confirmar"},
    {"cancel", "Cancel", "Cancelar", "Cancelar"},
    {"open-sub", "Open subcontract", "Abrir subcontrato", "Abrir subcontrato"},
    {"files", "Plans and files", "Plantas e arquivos", "Planos y archivos"},
    {"files-hint", "Subs see these on their link. PDF or photo, up to 20 MB.",
     "Os subempreiteiros veem isto no link deles. PDF ou foto, até 20 MB.",
     "Los subcontratistas los ven en su enlace. PDF o foto, hasta 20 MB."},
    {"attach", "Attach plan or photo", "Anexar planta ou foto", "Adjuntar plano o foto"},
    {"remove", "Remove", "Remover", "Quitar"},
    {"invite", "Invite another sub", "Convidar outro subempreiteiro", "Invitar a otro subcontratista"},
    {"close", "Close without a winner", "Encerrar sem vencedor", "Cerrar sin ganador"},
    {"close-confirm", "Close this bid package? The links stop taking prices.",
     "Encerrar este pacote de cotação? Os links param de receber preço.",
     "¿Cerrar este paquete de licitación? Los enlaces dejan de recibir precios."},
    {"no-link", "Set your portal address in Settings to get a link for each sub.",
     "Defina o endereço do seu portal em Configurações para ter um link para cada subempreiteiro.",
     "Configura la dirección de tu portal en Ajustes para tener un enlace para cada subcontratista."},
};

}  // namespace

QString BidPackagesL10n::bp(const QString& key) const {
    return l10n::pickKeyed(l10n_, key, kBidPackageTexts);
}

}  // namespace hm
