#include "presentation/features/accounts/account_menu.h"

#include <QMenu>
#include <QPointer>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

void showAccountMenu(QWidget* context, const QPoint& globalPosition,
                     std::function<void(const QString&)> onChoice) {
    using L = AppLocalizations;
    auto* menu = new QMenu(context);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(
        new AppPopupMenuItem(Glyph::visibility, uiText(&L::view, "View"), QStringLiteral("view"), menu));
    menu->addAction(
        new AppPopupMenuItem(Glyph::edit, uiText(&L::edit, "Edit"), QStringLiteral("edit"), menu));
    menu->addAction(AppPopupMenuItem::destructive(Glyph::deleteOutline, uiText(&L::delete_, "Delete"),
                                                  QStringLiteral("delete"), menu));
    QObject::connect(menu, &QMenu::triggered, menu, [onChoice](QAction* action) {
        const QString value = action->data().toString();
        if (onChoice && (value == u"view" || value == u"edit" || value == u"delete")) onChoice(value);
    });
    menu->popup(globalPosition);
}

QCoro::Task<bool> confirmAccountDelete(QWidget* context) {
    using L = AppLocalizations;
    const QString title = uiText(&L::deleteAccount, "Delete account");
    const QString message = uiText(&L::confirmDeleteAccount,
                                   "Are you sure you want to delete your account? This "
                                   "action is irreversible and all your data will be lost.");
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(context, title, message);
    co_return answer == true;
}

}  // namespace hm
