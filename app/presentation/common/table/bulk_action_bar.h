#pragma once

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <functional>

namespace hm {

// The bottom bar while records of a list are selected: a pill with the selection label, then the actions.
class BulkActionBar : public QFrame {
public:
    BulkActionBar(const QString& selectionLabel, QList<QWidget*> actions, QWidget* parent = nullptr);
    void setSelectionLabel(const QString& label);

private:
    QLabel* pill_;
};

struct BulkMenuEntry {
    QString value{};  // handed to the selection handler ("delete", ...)
    QString label{};
    char16_t icon = 0;
    bool destructive = false;
};

// A chip-faced menu button (three dots and the label) listing the bulk actions.
class BulkActionMenu : public QToolButton {
public:
    BulkActionMenu(const QString& label, QList<BulkMenuEntry> entries,
                   std::function<void(const QString&)> onSelected, QWidget* parent = nullptr);
};

}  // namespace hm
