#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "data/models/supplier.h"

class QMenu;
class QPoint;
class QWidget;

namespace hm {

// One line of a supplier menu; a divider has no value, the "linked" line is disabled.
struct SupplierMenuEntry {
    QString value;  // "details", "materials", "create_client", "edit", "delete", "export_qb", "link_qb"
    QString label;
    char16_t icon = 0;
    bool destructive = false;
    bool divider = false;
    bool disabled = false;
};

// What the supplier's QuickBooks presence and the caller's rights allow on a menu.
struct SupplierMenuFlags {
    bool connected = false;
    bool linked = false;
    bool canEdit = false;
    bool canDelete = false;
};

// The menu of a card's three-dot button: details, new client, items, the QuickBooks entries, edit, delete.
QList<SupplierMenuEntry> supplierCardMenuEntries(const Supplier& supplier, const SupplierMenuFlags& flags);
// The context menu of a card and the row menu of the table: no new client, no link, no "linked" line.
QList<SupplierMenuEntry> supplierActionsMenuEntries(const Supplier& supplier, const SupplierMenuFlags& flags);

// Opens the entries at a global position; `onChoice` gets the chosen value (never for a dismissal).
void popupSupplierMenu(QWidget* context, const QPoint& globalPosition,
                       const QList<SupplierMenuEntry>& entries, std::function<void(const QString&)> onChoice);

}  // namespace hm
