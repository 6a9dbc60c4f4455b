#include "presentation/features/clients/clients_table.h"

#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/utils/phone_formatter.h"
#include "presentation/common/cards/inactive_badge.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/network_image_cache.h"
#include "presentation/common/quickbooks/quickbooks_sync_badge.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/select_all_checkbox.h"
#include "presentation/common/table/table_cell_painter.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/common/table/virtual_table_model.h"
#include "presentation/features/clients/client_tags_display.h"
#include "presentation/features/clients/client_type_label.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// A column title drawn like the table's own, right-aligned over a right-aligned column.
QLabel* rightAlignedHeader(const QString& title) {
    auto* label = new QLabel(title);
    styleLabel(label, TextRole::bodySmall, AppTheme::current().scheme.onSurface, 600);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    return label;
}

}  // namespace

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
        // The same word in every language.
        {QStringLiteral("Email"), std::nullopt, 3},
        {t.phone(), std::nullopt, 2},
        {t.city(), std::nullopt, 2},
        {t.projects(), 72, 1, rightAlignedHeader(t.projects())},
        {t.tags(), std::nullopt, 2},
        {QString(), 48, 1},
    };
    table_->setColumns(columns);
    QTableView* view = table_->view();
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
    connect(view, &QTableView::clicked, this, [this](const QModelIndex& index) {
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

ClientsTable::~ClientsTable() = default;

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
        // The name, type and tags cells are drawn parts; their text is what a screen reader reads.
        case kNameColumn:
            if (role == VirtualTable::kPartsRole) return QVariant::fromValue(cellParts(row, column));
            if (role == Qt::AccessibleTextRole) return client.name;
            if (role == Qt::ToolTipRole && !client.isActive)
                return client.deactivationReason.value_or(QString());
            return {};
        case kTypeColumn:
            if (role == VirtualTable::kPartsRole) return QVariant::fromValue(cellParts(row, column));
            return role == Qt::AccessibleTextRole
                       ? QVariant(ClientTypeLabel::localized(client.type, uiTexts()))
                       : QVariant();
        case 3:
            return role == Qt::DisplayRole ? QVariant(client.email.value_or(QString())) : QVariant();
        case 4:
            return role == Qt::DisplayRole && client.phone ? QVariant(PhoneFormatter::format(*client.phone))
                                                           : QVariant();
        case 5:
            return role == Qt::DisplayRole ? QVariant(client.city.value_or(QString())) : QVariant();
        case kJobsColumn:
            if (role == Qt::DisplayRole)
                return QString::number(client.activeProjectsCount) + u'/' +
                       QString::number(client.projectsCount);
            if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case kTagsColumn: {
            if (role == VirtualTable::kPartsRole) return QVariant::fromValue(cellParts(row, column));
            if (role != Qt::AccessibleTextRole) return {};
            QStringList labels;
            for (const QString& tag : client.tags) labels << ClientTagsDisplay::pillFor(tag, {}).label;
            return labels.join(QStringLiteral(", "));
        }
        case kMoreColumn:
            if (role == Qt::DecorationRole) return glyphIcon(Glyph::moreHoriz, 20, hmColors()[u"muted"]);
            if (role == Qt::ToolTipRole) return uiTexts().options();
            return {};
        default:
            return {};
    }
}

TableCellParts ClientsTable::cellParts(int row, int column) const {
    TableCellParts parts;
    if (!clients_ || row < 0 || row >= clients_->size()) return parts;
    const Client& client = (*clients_)[row];
    const ColorScheme& scheme = AppTheme::current().scheme;
    switch (column) {
        case kNameColumn: {
            parts.avatar = true;
            parts.avatarName = client.name;
            parts.avatarUrl = client.avatarUrl.value_or(QString());
            watchPicture(parts.avatarUrl);
            parts.text = client.name;
            parts.textColor = scheme.onSurface;
            parts.textPixels = textStyle(TextRole::bodyMedium).size;
            parts.textWeight = 600;
            if (!client.isActive) parts.pills << TableCellPainter::badgePill(InactiveBadge::options());
            const bool connected = hooks_.accountingConnected && hooks_.accountingConnected();
            if (connected && (client.quickbooksSyncStatus || client.quickbooksCustomerId)) {
                const QuickbooksSyncStatusDetails sync = QuickbooksSyncBadge::statusDetails(
                    QuickbooksSyncBadge::clientStatus(client.quickbooksCustomerId,
                                                      client.quickbooksSyncStatus),
                    std::nullopt);
                parts.trailingGlyph = sync.icon;
                parts.trailingColor = sync.color;
            }
            break;
        }
        case kTypeColumn: {
            const bool dealer = client.type == ClientType::dealer;
            StatusBadgeOptions pill;
            pill.label = ClientTypeLabel::localized(client.type, uiTexts());
            pill.size = BadgeSize::small;
            pill.background = dealer ? scheme.tertiaryContainer : scheme.secondaryContainer;
            pill.foreground = dealer ? scheme.onTertiaryContainer : scheme.onSecondaryContainer;
            parts.pills << TableCellPainter::badgePill(pill);
            break;
        }
        case kTagsColumn: {
            const QColor primary = scheme.primary.isValid() ? scheme.primary : hmColors()[u"primary"];
            for (const QString& tag : client.tags) {
                const ClientTagsDisplay::Pill tagPill = ClientTagsDisplay::pillFor(tag, primary);
                parts.pills << TableCellPainter::tagPill(tagPill.label, tagPill.color);
            }
            break;
        }
        default:
            break;
    }
    return parts;
}

void ClientsTable::watchPicture(const QString& url) const {
    if (url.isEmpty() || awaitedPictures_.contains(url) ||
        !NetworkImageCache::instance().cached(url).isNull())
        return;
    awaitedPictures_.insert(url);
    // The table's viewport receives the answer: cells are asked for while painting, through const paths.
    QWidget* viewport = table_->view()->viewport();
    NetworkImageCache::instance().load(url, viewport, [viewport](const QImage& image) {
        if (image.isNull()) return;
        // The avatars drawn so far show initials; draw them again with the picture.
        viewport->update();
    });
}

}  // namespace hm
