#include "presentation/features/quotes/quote_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/quotes/quote_form_screen.h"
#include "presentation/features/quotes/quotes_list_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerQuoteScreens() {
    ScreenRegistry::add(QStringLiteral("QuoteFormScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        const QString projectId = request.text(QStringLiteral("projectId"));
        return new QuoteFormScreen(
            *container, projectId.isEmpty() ? std::nullopt : std::optional<QString>(projectId), std::nullopt);
    });
    ScreenRegistry::add(QStringLiteral("QuotesListScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        QuotesListInputs inputs;
        inputs.projectId = request.text(QStringLiteral("projectId"));
        inputs.clientName = request.text(QStringLiteral("clientName"));
        inputs.projectTitle = request.text(QStringLiteral("projectTitle"));
        return new QuotesListScreen(*container, inputs);
    });
}

QWidget* quoteEditForm(const Quote& quote, QWidget* parent) {
    state::ProviderContainer* container = AppMain::container();
    if (!container) return new QWidget(parent);
    return new QuoteFormScreen(*container, std::nullopt, quote, {}, parent);
}

}  // namespace hm
