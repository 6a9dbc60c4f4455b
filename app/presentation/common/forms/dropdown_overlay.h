#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "presentation/common/forms/dropdown_item.h"

class QLineEdit;
class QVBoxLayout;
class QScrollArea;

namespace hm {

// The floating list of an AppDropdownField: covers the whole window so that a click outside the list
// closes it, and places the list under (or over) the field, as wide as the field.
class DropdownOverlay : public QWidget {
    Q_OBJECT
public:
    DropdownOverlay(QWidget* field, QList<DropdownItem> items, QVariant current,
                    std::function<void(const QVariant&)> onSelected, std::function<void()> onDismiss);

    // Items kept by the search in their order.
    static QList<DropdownItem> filter(const QList<DropdownItem>& items, const QString& query);

    QLineEdit* searchBox() const { return search_; }
    QWidget* panel() const { return panel_; }
    QList<QWidget*> rows() const { return rows_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void rebuildRows();

    QWidget* field_;
    QList<DropdownItem> items_;
    QList<DropdownItem> filtered_;
    QVariant current_;
    std::function<void(const QVariant&)> onSelected_;
    std::function<void()> onDismiss_;
    QWidget* panel_;
    QLineEdit* search_ = nullptr;
    QScrollArea* scroll_;
    QWidget* list_;
    QVBoxLayout* listLayout_;
    QList<QWidget*> rows_;
};

}  // namespace hm
