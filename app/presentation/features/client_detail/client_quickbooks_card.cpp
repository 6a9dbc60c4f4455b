#include "presentation/features/client_detail/client_quickbooks_card.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/quickbooks_repository.h"
#include "data/state/crm/client_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/info_row_inline.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/quickbooks/quickbooks_sync_badge.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/features/client_detail/client_glyphs.h"
#include "presentation/features/client_detail/client_header_card.h"
#include "presentation/features/client_detail/client_status_actions.h"
#include "presentation/features/client_detail/link_client_to_quickbooks_dialog.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

using L = AppLocalizations;

int countAt(const Json& map, const char* key) {
    const auto it = map.find(key);
    return it != map.end() && it->is_number() ? it->get<int>() : 0;
}

// One line per synced kind ("invoices: 3 ok, 1 failed, 0 skipped") and the messages of its errors.
QStringList syncResultLines(const Json& result) {
    QStringList lines;
    if (!result.is_object()) return lines;
    for (auto it = result.begin(); it != result.end(); ++it) {
        const QString kind = QString::fromStdString(it.key());
        if (it->is_string()) {
            lines << kind + QStringLiteral(": ") + QString::fromStdString(it->get<std::string>());
            continue;
        }
        if (!it->is_object()) continue;
        lines << QStringLiteral("%1: %2 ok, %3 fail, %4 skipped")
                     .arg(kind)
                     .arg(countAt(*it, "ok"))
                     .arg(countAt(*it, "fail"))
                     .arg(countAt(*it, "skipped"));
        const auto errors = it->find("errors");
        if (errors == it->end() || !errors->is_array()) continue;
        for (const Json& error : *errors) {
            const auto message = error.is_object() ? error.find("message") : error.end();
            if (error.is_object() && message != error.end() && message->is_string())
                lines << QStringLiteral("  • ") + QString::fromStdString(message->get<std::string>());
        }
    }
    return lines;
}

QCoro::Task<> showSyncResult(QWidget* page, Json result) {
    ConfirmationOptions options;
    options.title = uiText(&L::qbSyncSuccess, "Synced to QuickBooks");
    options.message = syncResultLines(result).join(QLatin1Char('\n'));
    options.confirmLabel = uiText(&L::close, "Close");
    options.icon = Glyph::sync;
    co_await ConfirmationDialog::show(page, options);
}

QCoro::Task<> syncEverything(ClientDetailContext context) {
    QPointer<QWidget> page(context.page);
    SnackBarHelper::show(page, uiText(&L::qbSyncPending, "Sync pending"));
    try {
        const auto repository = context.container->read(quickBooksRepositoryProvider());
        const Json result = co_await repository->syncClient(context.client.id);
        if (!page) co_return;
        co_await showSyncResult(page, result);
        if (page) context.container->invalidate(clientDetailProvider(context.client.id));
    } catch (...) {
        if (page) SnackBarHelper::showError(page, uiText(&L::qbSyncFailed, "Sync failed"));
    }
}

QCoro::Task<> pushCustomer(ClientDetailContext context, bool create) {
    QPointer<QWidget> page(context.page);
    try {
        const auto repository = context.container->read(quickBooksRepositoryProvider());
        co_await repository->syncCustomer(context.client.id);
        context.container->invalidate(clientDetailProvider(context.client.id));
        if (page)
            SnackBarHelper::showSuccess(
                page, create ? uiText(&L::createdOnQuickbooks, "Created on QuickBooks successfully")
                             : uiText(&L::quickbooksSyncCompletedSuccess, "Sync completed successfully"));
    } catch (...) {
        if (page)
            SnackBarHelper::showError(page, uiText(&L::quickbooksSyncFailed, "Sync failed") +
                                                QStringLiteral(": ") + failureText(std::current_exception()));
    }
}

QCoro::Task<> linkToQuickBooks(ClientDetailContext context) {
    QPointer<QWidget> page(context.page);
    const std::optional<Json> customer =
        co_await LinkClientToQuickBooksDialog::show(context.page, *context.container, context.client.name);
    if (!customer || !page) co_return;
    state::ProviderContainer* container = context.container;
    const QString id = context.client.id;
    co_await linkClientToQuickBooksCustomer(page, *container, id, *customer, [container, id] {
        container->invalidate(clientDetailProvider(id));
    });
}

QCoro::Task<> unlinkFromQuickBooks(ClientDetailContext context) {
    QPointer<QWidget> page(context.page);
    ConfirmationOptions options;
    options.type = ConfirmationDialogType::destructive;
    options.title = uiText(&L::unlinkLabel, "Unlink");
    options.message =
        uiText(&L::quickbooksUnlinkConfirm, "Are you sure you want to unlink this customer from QuickBooks?");
    options.confirmLabel = options.title;
    const std::optional<bool> answer = co_await askConfirmation(context.page, options);
    if (answer != true || !page) co_return;
    try {
        const auto repository = context.container->read(quickBooksRepositoryProvider());
        co_await repository->deleteCustomerMappingByQbId(
            context.client.quickbooksCustomerId.value_or(QString()));
        context.container->invalidate(clientDetailProvider(context.client.id));
        if (page)
            SnackBarHelper::showSuccess(
                page, uiText(&L::quickbooksCustomerUnlinkedSuccess, "Customer unlinked successfully"));
    } catch (...) {
        if (page) SnackBarHelper::showApiError(page, std::current_exception());
    }
}

QCoro::Task<> importHistory(ClientDetailContext context) {
    QPointer<QWidget> page(context.page);
    try {
        const auto repository = context.container->read(quickBooksRepositoryProvider());
        co_await repository->importClientHistory(context.client.id);
        if (page)
            SnackBarHelper::showSuccess(page, uiText(&L::quickbooksHistoryImportStarted,
                                                     "QuickBooks history import started. The documents will "
                                                     "appear shortly."));
    } catch (...) {
        if (page) SnackBarHelper::showApiError(page, std::current_exception());
    }
}

}  // namespace

QString quickBooksSyncTimeText(const DateTime& time) {
    const QDateTime local = time.toLocal().toQDateTime();
    return uiTexts().formatShortDate(local.date()) + QLatin1Char(' ') +
           local.toString(QStringLiteral("HH:mm"));
}

QWidget* buildClientQuickBooksCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool linked = client.quickbooksCustomerId.has_value();
    const bool allowed = context.canManageAccounting;
    ClientDetailContext copy = context;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (linked) {
        if (client.quickbooksLastSyncedAt) {
            column->addWidget(plainLabel(uiText(&L::companycamLastSync, "Last sync") + QStringLiteral(": ") +
                                             quickBooksSyncTimeText(*client.quickbooksLastSyncedAt),
                                         TextRole::bodySmall, body, scheme.onSurfaceVariant));
        }
        column->addWidget(new InfoRowInline(uiText(&L::qbCustomerId, "QB Customer ID"),
                                            *client.quickbooksCustomerId, Glyph::tag, body));
        auto* row = new QHBoxLayout;
        auto* view = new QPushButton(glyphIcon(Glyph::openInNew, 18, scheme.primary),
                                     uiText(&L::viewOnQuickbooks, "View on QuickBooks"), body);
        view->setProperty("hmVariant", QStringLiteral("outlined"));
        QObject::connect(view, &QPushButton::clicked, view, [copy] { openClientOnQuickBooks(copy); });
        row->addWidget(view);
        if (allowed) {
            auto* more = compactIconButton(Glyph::moreHoriz, uiText(&L::more, "More"), body);
            more->setObjectName(QStringLiteral("client-qb-more"));
            QObject::connect(more, &QToolButton::clicked, more, [more, copy] {
                QMenu menu(more);
                menu.addAction(new AppPopupMenuItem(Glyph::sync,
                                                    uiText(&L::qbSyncClientInfo, "Sync client info only"),
                                                    QStringLiteral("sync"), &menu));
                menu.addAction(new AppPopupMenuItem(
                    Glyph::download,
                    uiText(&L::importHistoryFromQuickbooks, "Import history from QuickBooks"),
                    QStringLiteral("import"), &menu));
                menu.addSeparator();
                menu.addAction(AppPopupMenuItem::destructive(ClientGlyph::linkOff,
                                                             uiText(&L::unlinkLabel, "Unlink"),
                                                             QStringLiteral("unlink"), &menu));
                QAction* chosen = menu.exec(more->mapToGlobal(QPoint(0, more->height())));
                if (!chosen) return;
                const QString value = chosen->data().toString();
                if (value == u"sync")
                    pushCustomer(copy, false);
                else if (value == u"import")
                    importHistory(copy);
                else
                    unlinkFromQuickBooks(copy);
            });
            row->addWidget(more);
        }
        row->addStretch(1);
        column->addLayout(row);
    } else if (allowed) {
        auto* row = new QHBoxLayout;
        auto* link = new QPushButton(glyphIcon(ClientGlyph::link, 18, scheme.primary),
                                     uiText(&L::linkToQuickBooks, "Link to QuickBooks"), body);
        link->setObjectName(QStringLiteral("LinkToQuickBooksButton"));
        link->setProperty("hmVariant", QStringLiteral("outlined"));
        QObject::connect(link, &QPushButton::clicked, link, [copy] { linkToQuickBooks(copy); });
        auto* create = new QPushButton(glyphIcon(ClientGlyph::upload, 18, scheme.onPrimary),
                                       uiText(&L::createOnQuickbooks, "Create on QuickBooks"), body);
        create->setObjectName(QStringLiteral("CreateOnQuickBooksButton"));
        QObject::connect(create, &QPushButton::clicked, create, [copy] { pushCustomer(copy, true); });
        row->addWidget(link, 1);
        row->addWidget(create, 1);
        column->addLayout(row);
    }
    const bool active = context.connection && context.connection->isActive;
    if (allowed && (active || client.quickbooksSyncStatus)) {
        auto* everything =
            new QPushButton(glyphIcon(Glyph::sync, 18, scheme.onPrimary),
                            uiText(&L::qbSyncEverything, "Sync Everything to QuickBooks"), body);
        everything->setObjectName(QStringLiteral("SyncEverythingButton"));
        QObject::connect(everything, &QPushButton::clicked, everything, [copy] { syncEverything(copy); });
        column->addWidget(everything);
        auto* hint = plainLabel(uiText(&L::qbSyncEverythingHint,
                                       "Client info, estimates, orders, invoices, payments and contracts"),
                                TextRole::bodySmall, body, scheme.onSurfaceVariant);
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        column->addWidget(hint);
    }
    std::optional<QDateTime> synced;
    if (client.quickbooksLastSyncedAt) synced = client.quickbooksLastSyncedAt->toQDateTime();
    SectionCardOptions options;
    options.title = QStringLiteral("QuickBooks");
    options.icon = ClientGlyph::cloud;
    options.trailing = QuickbooksSyncBadge::forClient(client.quickbooksCustomerId, synced,
                                                      client.quickbooksSyncStatus, false, true);
    auto* card = new SectionCard(options, body);
    card->setObjectName(QStringLiteral("ClientQuickBooksCard"));
    return card;
}

}  // namespace hm
