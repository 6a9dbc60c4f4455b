#include "presentation/features/record_edit/record_form_unavailable.h"

#include "presentation/routing/not_available_screen.h"

namespace hm {

QWidget* recordFormUnavailable(const QString& formScreen) {
    ScreenRequest request;
    request.screen = formScreen;
    return new NotAvailableScreen(request);
}

}  // namespace hm
