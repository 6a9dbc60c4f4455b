#pragma once

#include <QFrame>
#include <functional>

#include "data/models/supplier.h"
#include "presentation/features/suppliers/supplier_menu_entries.h"

class QToolButton;

namespace hm {

// One supplier in the card layout of the suppliers list: avatar, name with its kind, item count,
// categories, city, phone and the QuickBooks mark, a three-dot menu and a context menu. The list decides
// what the menus offer through the flags; the card hands every choice back.
class SupplierCard : public QFrame {
public:
    SupplierCard(const Supplier& supplier, SupplierMenuFlags flags, std::function<void()> onTap,
                 std::function<void(const QString&)> onChoice, QWidget* parent = nullptr);

    QToolButton* menuButton() const { return menuButton_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Supplier supplier_;
    SupplierMenuFlags flags_;
    std::function<void()> onTap_;
    std::function<void(const QString&)> onChoice_;
    QToolButton* menuButton_;
};

}  // namespace hm
