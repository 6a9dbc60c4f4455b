#include "presentation/features/suppliers/supplier_menu_entries.h"

#include <QMenu>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

using L = AppLocalizations;

const QColor kQuickBooksGreen(0xFF43A047);

SupplierMenuEntry supplierEntry(const QString& value, const QString& label, char16_t icon,
                                bool destructive = false) {
    SupplierMenuEntry entry;
    entry.value = value;
    entry.label = label;
    entry.icon = icon;
    entry.destructive = destructive;
    return entry;
}

SupplierMenuEntry supplierMenuDivider() {
    SupplierMenuEntry entry;
    entry.divider = true;
    return entry;
}

SupplierMenuEntry supplierItemsEntry(const Supplier& supplier) {
    return supplierEntry(QStringLiteral("materials"),
                         uiText(&L::items, "Items") + QStringLiteral(" (%1)").arg(supplier.piecesCount),
                         Glyph::inventory);
}

SupplierMenuEntry supplierDeleteEntry() {
    return supplierEntry(QStringLiteral("delete"), uiText(&L::delete_, "Delete"), Glyph::deleteOutline, true);
}

SupplierMenuEntry supplierEditEntry() {
    return supplierEntry(QStringLiteral("edit"), uiText(&L::edit, "Edit"), Glyph::edit);
}

SupplierMenuEntry supplierExportEntry() {
    return supplierEntry(QStringLiteral("export_qb"), uiText(&L::exportToQuickBooks, "Export to QuickBooks"),
                         Glyph::sync);
}

}  // namespace

QList<SupplierMenuEntry> supplierCardMenuEntries(const Supplier& supplier, const SupplierMenuFlags& flags) {
    QList<SupplierMenuEntry> entries;
    if (supplier.isMaterialSource()) {
        entries << supplierEntry(QStringLiteral("details"), uiText(&L::viewInPricing, "View in Pricing"),
                                 Glyph::palette);
    } else {
        entries << supplierEntry(QStringLiteral("details"), uiText(&L::viewDetails, "View Details"),
                                 Glyph::infoOutline)
                << supplierEntry(QStringLiteral("create_client"),
                                 uiText(&L::createClientFromThis, "Create client from this"),
                                 Glyph::personAdd)
                << supplierMenuDivider() << supplierItemsEntry(supplier);
    }
    if (flags.connected) {
        entries << supplierMenuDivider();
        if (flags.linked) {
            SupplierMenuEntry linked = supplierEntry(
                QString(), uiText(&L::linkedToQuickBooks, "Linked to QuickBooks"), Glyph::checkCircle);
            linked.disabled = true;
            entries << linked;
        } else {
            entries << supplierExportEntry()
                    << supplierEntry(QStringLiteral("link_qb"),
                                     uiText(&L::linkToQuickBooks, "Link to QuickBooks"), Glyph::openInNew);
        }
    }
    if (flags.canEdit) entries << supplierEditEntry();
    if (flags.canDelete) entries << supplierDeleteEntry();
    return entries;
}

QList<SupplierMenuEntry> supplierActionsMenuEntries(const Supplier& supplier,
                                                    const SupplierMenuFlags& flags) {
    if (supplier.isMaterialSource())
        return {supplierEntry(QStringLiteral("details"), uiText(&L::viewInPricing, "View in Pricing"),
                              Glyph::palette)};
    QList<SupplierMenuEntry> entries{
        supplierEntry(QStringLiteral("details"), uiText(&L::viewDetails, "View Details"), Glyph::infoOutline),
        supplierItemsEntry(supplier)};
    if (flags.canEdit) entries << supplierEditEntry();
    if (flags.connected && !flags.linked) entries << supplierMenuDivider() << supplierExportEntry();
    if (flags.canDelete) entries << supplierMenuDivider() << supplierDeleteEntry();
    return entries;
}

void popupSupplierMenu(QWidget* context, const QPoint& globalPosition,
                       const QList<SupplierMenuEntry>& entries,
                       std::function<void(const QString&)> onChoice) {
    auto* menu = new QMenu(context);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("supplierMenu"));
    for (const SupplierMenuEntry& entry : entries) {
        if (entry.divider) {
            menu->addSeparator();
        } else if (entry.destructive) {
            menu->addAction(AppPopupMenuItem::destructive(entry.icon, entry.label, entry.value, menu));
        } else if (entry.disabled) {
            menu->addAction(
                new AppPopupMenuItem(entry.icon, entry.label, entry.value, menu, kQuickBooksGreen, false));
        } else {
            menu->addAction(new AppPopupMenuItem(entry.icon, entry.label, entry.value, menu));
        }
    }
    QObject::connect(menu, &QMenu::triggered, menu, [onChoice = std::move(onChoice)](QAction* action) {
        const QString value = action->data().toString();
        if (onChoice && !value.isEmpty()) onChoice(value);
    });
    menu->popup(globalPosition);
}

}  // namespace hm
