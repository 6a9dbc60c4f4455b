#include "presentation/features/record_edit/record_edit_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerRecordEditScreens(RecordEditForms forms) {
    ScreenRegistry::add(
        QStringLiteral("ProjectEditWrapper"), [forms](const ScreenRequest& request) -> QWidget* {
            state::ProviderContainer* container = AppMain::container();
            if (!container) return new QWidget;
            return new ProjectEditWrapper(*container, request.text(QStringLiteral("id")), forms.projectForm);
        });
    ScreenRegistry::add(
        QStringLiteral("QuoteEditWrapper"), [forms](const ScreenRequest& request) -> QWidget* {
            state::ProviderContainer* container = AppMain::container();
            if (!container) return new QWidget;
            return new QuoteEditWrapper(*container, request.text(QStringLiteral("id")), forms.quoteForm);
        });
}

}  // namespace hm
