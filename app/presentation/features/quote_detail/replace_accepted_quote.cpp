#include "presentation/features/quote_detail/replace_accepted_quote.h"

#include <QPointer>

#include "core/state/provider_container.h"
#include "data/models/quotes/quote.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/quote_lookups.h"
#include "presentation/common/dialogs/embedded_screen_dialog.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

QCoro::Task<> runGuidedQuoteAccept(QWidget* context, Quote quote, state::ProviderContainer& container) {
    ScreenRequest request;
    request.screen = QStringLiteral("QuoteDetailScreen");
    request.location = QStringLiteral("/quotes/detail/") + quote.id;
    request.args = {{QStringLiteral("id"), quote.id},
                    {QStringLiteral("embedded"), true},
                    {QStringLiteral("autoAccept"), true}};
    EmbeddedScreenDialog::ScreenBuilder screen = [request] { return ScreenRegistry::build(request); };
    co_await showEmbeddedScreenDialog(context, std::move(screen));
    invalidateFamily(container, quotesListProvider);
    if (quote.projectId.isEmpty()) co_return;
    container.invalidate(projectOrdersProvider(quote.projectId));
    container.invalidate(projectInvoicesProvider(quote.projectId));
    container.invalidate(projectDetailsBundleProvider(quote.projectId));
}

}  // namespace hm
