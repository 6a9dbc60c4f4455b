#include "presentation/features/clients/clients_table.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTableView>

#include "core/utils/phone_formatter.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/select_all_checkbox.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/common/table/virtual_table_model.h"
#include "presentation/features/clients/client_type_label.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ClientsTable::ClientsTable(Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)), table_(new VirtualTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    headerCheck_ = new SelectAllCheckbox(0, 0, [this](bool all) {
        if (hooks_.onHeaderChecked) hooks_.onHeaderChecked(all);
    });
    const AppLocalizations& t = uiTexts();
    QList<VirtualTableColumn> columns{
        {QString(), 48, 1, headerCheck_},
        {t.name(), std::nullopt, 3},
        {t.type(), 100, 1},
        {QStringLiteral("Email"), std::nullopt, 3},
        {t.phone(), std::nullopt, 2},
        {t.city(), std::nullopt, 2},
        {t.projects(), 72, 1},
        {t.tags(), std::nullopt, 2},
        {QString(), 48, 1},
    };
    table_->setColumns(columns);
    table_->isSelected = [this](int row) {
        return clients_ && hooks_.isSelected && row < clients_->size() &&
               hooks_.isSelected((*clients_)[row].id);
    };
    table_->onCheckToggled = [this](int row) {
        if (!clients_ || row >= clients_->size() || !hooks_.onRowChecked) return;
        hooks_.onRowChecked(row, !(hooks_.isSelected && hooks_.isSelected((*clients_)[row].id)));
    };
    table_->onSecondaryTap = [this](int row, const QPoint& pos) {
        if (hooks_.onMenu) hooks_.onMenu(row, pos);
    };
    // Row taps go through here rather than the table's own hook: the last column opens the menu instead.
    connect(table_->view(), &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == 0) return;
        if (index.column() == kMoreColumn) {
            if (hooks_.onMenu)
                hooks_.onMenu(index.row(), table_->view()->viewport()->mapToGlobal(
                                               table_->view()->visualRect(index).bottomLeft()));
        } else if (hooks_.onRowTap) {
            hooks_.onRowTap(index.row());
        }
    });
}

void ClientsTable::setClients(const QList<Client>* clients) {
    const int previousRows = table_->model()->totalRows();
    QScrollBar* bar = table_->view()->verticalScrollBar();
    const int position = bar->value();
    clients_ = clients;
    const int rows = clients ? int(clients->size()) : 0;
    table_->setRows(rows, [this](int row, int column, int role) { return cell(row, column, role); });
    if (rows >= previousRows && position > 0) {
        // Bring the rows under the old position back before restoring it.
        while (bar->maximum() < position && table_->model()->canFetchMore({})) {
            table_->model()->fetchMore({});
            table_->view()->doItemsLayout();
        }
        bar->setValue(position);
    }
    refreshSelection();
}

int ClientsTable::selectedCount() const {
    if (!clients_ || !hooks_.isSelected) return 0;
    int count = 0;
    for (const Client& client : *clients_)
        if (hooks_.isSelected(client.id)) ++count;
    return count;
}

void ClientsTable::refreshSelection() {
    headerCheck_->setCounts(selectedCount(), clients_ ? int(clients_->size()) : 0);
    table_->refreshSelection();
}

QVariant ClientsTable::cell(int row, int column, int role) const {
    if (!clients_ || row >= clients_->size()) return {};
    const Client& client = (*clients_)[row];
    switch (column) {
        case 0:
            if (role == Qt::CheckStateRole)
                return (hooks_.isSelected && hooks_.isSelected(client.id)) ? Qt::Checked : Qt::Unchecked;
            return {};
        case 1:
            if (role == Qt::DisplayRole)
                return client.isActive ? client.name
                                       : client.name + QStringLiteral("  ·  ") + uiTexts().inactive();
            if (role == Qt::FontRole) return textFont(TextRole::bodyMedium, 600);
            if (role == Qt::ToolTipRole && !client.isActive)
                return client.deactivationReason.value_or(QString());
            return {};
        case 2:
            if (role == Qt::DisplayRole) return ClientTypeLabel::localized(client.type, uiTexts());
            if (role == Qt::ForegroundRole)
                return hmColors()[client.type == ClientType::dealer ? u"signal" : u"muted"];
            return {};
        case 3:
            return role == Qt::DisplayRole ? QVariant(client.email.value_or(QString())) : QVariant();
        case 4:
            return role == Qt::DisplayRole && client.phone ? QVariant(PhoneFormatter::format(*client.phone))
                                                           : QVariant();
        case 5:
            return role == Qt::DisplayRole ? QVariant(client.city.value_or(QString())) : QVariant();
        case 6:
            if (role == Qt::DisplayRole)
                return QString::number(client.activeProjectsCount) + u'/' +
                       QString::number(client.projectsCount);
            if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case 7:
            return role == Qt::DisplayRole ? QVariant(client.tags.join(QStringLiteral(", "))) : QVariant();
        case kMoreColumn:
            if (role == Qt::DecorationRole) return glyphIcon(Glyph::moreHoriz, 20, hmColors()[u"muted"]);
            if (role == Qt::ToolTipRole) return uiTexts().options();
            return {};
        default:
            return {};
    }
}

}  // namespace hm
