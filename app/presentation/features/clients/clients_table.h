#pragma once

#include <QList>
#include <QSet>
#include <QWidget>
#include <functional>

#include "data/models/crm/client.h"

namespace hm {

class SelectAllCheckbox;
class VirtualTable;

// The clients list as a table: selection, name, type, e-mail, phone, city, jobs, tags and a "more"
// column. Rows are drawn only as they scroll into view, so the table holds long lists cheaply.
class ClientsTable : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(int row)> onRowTap{};
        std::function<void(int row, bool checked)> onRowChecked{};
        std::function<void(bool selectAll)> onHeaderChecked{};
        std::function<void(int row, const QPoint& globalPos)> onMenu{};
        std::function<bool(const QString& id)> isSelected{};
    };

    explicit ClientsTable(Hooks hooks, QWidget* parent = nullptr);

    // New rows; the scroll position is kept when the rows only grew (a next page).
    void setClients(const QList<Client>* clients);
    // Repaints the checks and the header box after a selection change.
    void refreshSelection();
    VirtualTable* table() const { return table_; }
    SelectAllCheckbox* headerCheck() const { return headerCheck_; }

    static constexpr int kMoreColumn = 8;

private:
    QVariant cell(int row, int column, int role) const;
    int selectedCount() const;

    Hooks hooks_;
    const QList<Client>* clients_ = nullptr;
    VirtualTable* table_;
    SelectAllCheckbox* headerCheck_;
};

}  // namespace hm
