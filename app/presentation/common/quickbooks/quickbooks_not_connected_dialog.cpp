#include "presentation/common/quickbooks/quickbooks_not_connected_dialog.h"

#include <QPointer>
#include <QWidget>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QCoro::Task<> showQuickBooksNotConnectedDialog(QWidget* context, std::function<void(const QString&)> go) {
    using L = AppLocalizations;
    QPointer<QWidget> alive(context);
    ConfirmationOptions options;
    options.type = ConfirmationDialogType::destructive;
    options.icon = Glyph::cloudOff;
    options.title = uiText(&L::quickbooksNotConnected, "Not connected to QuickBooks");
    options.message =
        uiText(&L::quickbooksReconnectRequired,
               "Your QuickBooks connection has expired or was disconnected. Please reconnect in "
               "QuickBooks settings to export this invoice.");
    options.confirmLabel = uiText(&L::goToQuickBooksSettings, "Go to QuickBooks");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(context, options);
    if (alive && answer == true && go) go(QStringLiteral("/quickbooks"));
}

}  // namespace hm
