#include "presentation/features/billing/invoice_row_menu.h"

#include <QMenu>
#include <QPointer>

#include "data/models/billing/invoice.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QStringList invoiceRowMenuValues(const Invoice& invoice, bool canDelete) {
    QStringList values{QStringLiteral("open"), QStringLiteral("preview"), QStringLiteral("download")};
    if (invoice.isSyncedToQuickBooks()) values << QStringLiteral("quickbooks");
    if (canDelete) values << QStringLiteral("delete");
    return values;
}

void showInvoiceRowMenu(QWidget* context, const QPoint& globalPosition, const Invoice& invoice,
                        const InvoiceRowActions& actions) {
    using L = AppLocalizations;
    auto* menu = new QMenu(context);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& value : invoiceRowMenuValues(invoice, bool(actions.remove))) {
        if (value == u"open") {
            menu->addAction(new AppPopupMenuItem(Glyph::openInNew, uiText(&L::open, "Open"), value, menu));
        } else if (value == u"preview") {
            menu->addAction(
                new AppPopupMenuItem(Glyph::visibility, uiText(&L::preview, "Preview"), value, menu));
        } else if (value == u"download") {
            menu->addAction(
                new AppPopupMenuItem(Glyph::download, uiText(&L::downloadPdf, "Download PDF"), value, menu));
        } else if (value == u"quickbooks") {
            menu->addSeparator();
            menu->addAction(new AppPopupMenuItem(
                Glyph::sync, uiText(&L::openInQuickBooks, "Open in QuickBooks"), value, menu));
        } else if (value == u"delete") {
            menu->addSeparator();
            menu->addAction(AppPopupMenuItem::destructive(
                Glyph::deleteOutline, uiText(&L::deleteInvoice, "Delete Invoice"), value, menu));
        }
    }
    QPointer<QWidget> guard(context);
    QObject::connect(menu, &QMenu::triggered, menu, [guard, invoice, actions](QAction* action) {
        if (!guard) return;
        const QString value = action->data().toString();
        if (value == u"open" || value == u"preview" || value == u"download") {
            if (actions.open) actions.open(invoice.id);
        } else if (value == u"quickbooks") {
            if (actions.openInQuickBooks) actions.openInQuickBooks(invoice);
        } else if (value == u"delete") {
            if (actions.remove) actions.remove(invoice);
        }
    });
    menu->popup(globalPosition);
}

}  // namespace hm
