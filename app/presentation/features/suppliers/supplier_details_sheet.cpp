#include "presentation/features/suppliers/supplier_details_sheet.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "core/state/provider_container.h"
#include "core/utils/outside_links.h"
#include "core/utils/phone_formatter.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "data/state/integrations/vendor_mappings_state.h"
#include "data/state/suppliers/suppliers_state.h"
#include "presentation/common/cards/info_row.h"
#include "presentation/common/cards/kpi_card.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/prequalification/prequalification_entry.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

const QColor kSupplierQuickBooksGreen(0xFF43A047);

QLabel* supplierSectionTitle(const QString& text, QWidget* context) {
    auto* label = new QLabel(text);
    styleLabel(label, TextRole::titleSmall, hmColors(context)[u"primary"], QFont::Bold);
    label->setContentsMargins(0, 12, 0, 4);
    return label;
}

QPushButton* supplierActionChip(char16_t icon, const QString& label, const QColor& color, const char* name) {
    auto* chip = new QPushButton(glyphIcon(icon, 16, color), label);
    chip->setObjectName(QString::fromLatin1(name));
    chip->setCursor(Qt::PointingHandCursor);
    QColor soft = color;
    soft.setAlphaF(0.12);
    QColor border = color;
    border.setAlphaF(0.4);
    chip->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3;"
                                       " border-radius: 16px; padding: 6px 12px; font-weight: 700; }")
                            .arg(color.name(), soft.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    return chip;
}

QColor recentOrderColor(const std::optional<QString>& status) {
    if (status == u"received") return QColor(0xFF43A047);
    if (status == u"confirmed" || status == u"sent") return QColor(0xFF2196F3);
    if (status == u"cancelled") return QColor(0xFFF44336);
    return QColor(0xFFFF9800);
}

QWidget* recentOrderTile(const SupplierRecentOrder& order, const CurrencyFormatContext& money,
                         QWidget* context) {
    const QColor color = recentOrderColor(order.status);
    auto* tile = new QWidget;
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(12, 8, 12, 8);
    auto* icon = new QLabel;
    icon->setFixedSize(36, 36);
    icon->setAlignment(Qt::AlignCenter);
    QColor soft = color;
    soft.setAlphaF(0.1);
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;").arg(soft.name(QColor::HexArgb)));
    icon->setPixmap(glyphIcon(Glyph::receipt, 20, color).pixmap(20, 20));
    row->addWidget(icon);
    auto* column = new QVBoxLayout;
    auto* number = new QLabel(order.number.value_or(QStringLiteral("PO")));
    styleLabel(number, TextRole::bodyMedium, {}, QFont::Bold);
    column->addWidget(number);
    auto* line = new QHBoxLayout;
    auto* status = new QLabel(order.status.value_or(QStringLiteral("draft")));
    status->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 1px 6px;"
                                         " font-size: 10px; font-weight: 700;")
                              .arg(color.name(), soft.name(QColor::HexArgb)));
    line->addWidget(status);
    if (order.createdAt) {
        auto* date =
            new QLabel(order.createdAt->toQDateTime().toLocalTime().toString(QStringLiteral("MM/dd/yyyy")));
        styleLabel(date, TextRole::bodySmall, hmColors(context)[u"muted"]);
        line->addWidget(date);
    }
    line->addStretch(1);
    column->addLayout(line);
    row->addLayout(column, 1);
    if (order.total > 0) {
        auto* total = new QLabel(money.format(order.total));
        styleLabel(total, TextRole::bodyMedium, hmColors(context)[u"primary"], QFont::Bold);
        row->addWidget(total);
    }
    return tile;
}

}  // namespace

QUrl quickBooksVendorPageUrl(const QString& vendorId, bool sandbox) {
    if (vendorId.trimmed().isEmpty()) return {};
    QUrl url(outside_links::quickBooksAppUrl(QStringLiteral("vendordetail"), sandbox));
    url.setQuery(QStringLiteral("nameId=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(vendorId.trimmed())));
    return url;
}

SupplierDetailsSheet::SupplierDetailsSheet(state::ProviderContainer& container, Supplier supplier,
                                           SupplierDetailsActions actions, AppBottomSheet* sheet,
                                           QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , supplier_(std::move(supplier))
    , actions_(std::move(actions))
    , sheet_(sheet)
    , body_(new QVBoxLayout) {
    setObjectName(QStringLiteral("supplierDetailsSheet"));
    const HmColors& colors = hmColors(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 0, 20, 12);
    auto* header = new QHBoxLayout;
    auto* badge = new QLabel;
    badge->setFixedSize(40, 40);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 10px;").arg(colors[u"surface-2"].name()));
    badge->setPixmap(glyphIcon(Glyph::localShipping, 22, colors[u"primary"]).pixmap(22, 22));
    header->addWidget(badge);
    auto* name = new QLabel(supplier_.name);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleLarge, {}, QFont::Bold);
    header->addWidget(name, 1);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("supplierDetailsClose"));
    close->setAutoRaise(true);
    close->setIcon(glyphIcon(Glyph::close, 20, colors[u"ink"]));
    close->setToolTip(uiText(&L::close, "Close"));
    connect(close, &QToolButton::clicked, this, [this] {
        if (sheet_) sheet_->finish();
    });
    header->addWidget(close);
    layout->addLayout(header);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(colors[u"line"].name()));
    layout->addWidget(divider);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    inner->setLayout(body_);
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);

    const auto rerender = [this](const auto&) { render(); };
    supplierWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(supplierProvider(supplier_.id), rerender));
    connectionWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(quickBooksConnectionProvider, [this](const auto& connection) {
            if (connection.valueOrNull() && connection.valueOrNull()->has_value() && !mappingsWatch_)
                mappingsWatch_ = std::make_unique<state::ProviderSubscription>(
                    container_.listen(vendorMappingsProvider, [this](const auto&) { render(); }));
            render();
        }));
    render();
}

SupplierDetailsSheet::~SupplierDetailsSheet() {
    for (auto* watch : {supplierWatch_.get(), connectionWatch_.get(), mappingsWatch_.get()})
        if (watch) watch->close();
}

void SupplierDetailsSheet::closeThen(const std::function<void()>& action) {
    if (sheet_) sheet_->finish();
    if (action) action();
}

void SupplierDetailsSheet::render() {
    clearLayoutLater(body_);
    const HmColors& colors = hmColors(this);
    const auto connection = container_.read(quickBooksConnectionProvider);
    const bool connected = connection.valueOrNull() && connection.valueOrNull()->has_value();
    const bool sandbox = connected && (*connection.valueOrNull())->environment == u"sandbox";
    std::optional<QString> vendorId;
    if (connected && mappingsWatch_) {
        const auto mappings = container_.read(vendorMappingsProvider);
        if (const auto* list = mappings.valueOrNull()) vendorId = linkedVendorId(*list, supplier_.id);
    }
    const bool linked = vendorId.has_value();

    if (supplier_.isSystem || linked) {
        auto* chips = new QHBoxLayout;
        if (supplier_.isSystem) {
            auto* chip = new QLabel(uiText(&L::default_, "DEFAULT"));
            chip->setStyleSheet(
                QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 4px 10px;")
                    .arg(colors[u"warning"].name(), colors[u"warning-soft"].name()));
            chips->addWidget(chip);
        }
        if (linked) {
            auto* chip = supplierActionChip(Glyph::checkCircle, QStringLiteral("QuickBooks"),
                                            kSupplierQuickBooksGreen, "supplierQuickBooksChip");
            const QUrl page = quickBooksVendorPageUrl(*vendorId, sandbox);
            chip->setEnabled(page.isValid());
            connect(chip, &QPushButton::clicked, this, [this, page] {
                if (actions_.openLink && page.isValid()) actions_.openLink(page);
            });
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        body_->addLayout(chips);
    }
    if (supplier_.createdAt) {
        auto* since =
            new QLabel(uiText(&L::supplierSince, "Supplier since") + QLatin1Char(' ') +
                       supplier_.createdAt->toQDateTime().toLocalTime().toString(QStringLiteral("MM/yyyy")));
        styleLabel(since, TextRole::bodySmall, colors[u"muted"]);
        body_->addWidget(since);
    }
    body_->addWidget(buildFigures());
    body_->addWidget(buildActions(connected, linked));

    const bool hasContact =
        supplier_.email || supplier_.phone || supplier_.whatsapp || supplier_.primaryContact;
    if (hasContact) {
        body_->addWidget(supplierSectionTitle(uiText(&L::contact, "Contact"), this));
        if (const auto& contact = supplier_.primaryContact) {
            QString text = contact->name;
            if (contact->title && !contact->title->trimmed().isEmpty())
                text += QStringLiteral(" · ") + *contact->title;
            body_->addWidget(new InfoRow(uiText(&L::primaryContact, "Primary contact"), text, Glyph::person));
        }
        if (supplier_.email)
            body_->addWidget(
                new InfoRow(uiText(&L::supplierEmail, "Email"), *supplier_.email, Glyph::emailOutline));
        if (supplier_.phone)
            body_->addWidget(new InfoRow(uiText(&L::phone, "Phone"), PhoneFormatter::format(*supplier_.phone),
                                         Glyph::phone));
        if (supplier_.whatsapp)
            body_->addWidget(new InfoRow(QStringLiteral("WhatsApp"),
                                         PhoneFormatter::format(*supplier_.whatsapp), Glyph::chat));
    }
    if (supplier_.fullAddress) {
        body_->addWidget(supplierSectionTitle(uiText(&L::supplierAddress, "Address"), this));
        body_->addWidget(
            new InfoRow(uiText(&L::supplierAddress, "Address"), *supplier_.fullAddress, Glyph::locationOn));
    }
    if (supplier_.taxId || supplier_.website) {
        body_->addWidget(supplierSectionTitle(uiText(&L::businessInfo, "Business Info"), this));
        if (supplier_.taxId)
            body_->addWidget(
                new InfoRow(uiText(&L::supplierTaxId, "Tax ID"), *supplier_.taxId, Glyph::badge));
        if (supplier_.website)
            body_->addWidget(new InfoRow(QStringLiteral("Website"), *supplier_.website, Glyph::language));
    }
    if (supplier_.notes && !supplier_.notes->isEmpty()) {
        body_->addWidget(supplierSectionTitle(uiText(&L::supplierNotes, "Notes"), this));
        auto* notes = new QLabel(*supplier_.notes);
        notes->setTextFormat(Qt::PlainText);
        notes->setWordWrap(true);
        notes->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 10px;")
                                 .arg(colors[u"ground"].name()));
        body_->addWidget(notes);
    }
    // The questionnaire page of the job controls opens from here once it is built; until then the entry
    // keeps its place and shows nothing.
    body_->addWidget(new PrequalificationEntry(supplier_.id, supplier_.name, {}));
    if (QWidget* orders = buildRecentOrders()) body_->addWidget(orders);
    body_->addStretch(1);
}

QWidget* SupplierDetailsSheet::buildFigures() {
    const auto loaded = container_.read(supplierProvider(supplier_.id));
    const Supplier* full = loaded.valueOrNull();
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(8);
    KpiCardOptions pieces;
    pieces.icon = Glyph::inventory;
    pieces.label = uiText(&L::pieces, "Pieces");
    pieces.value = QString::number(full ? full->piecesCount : supplier_.piecesCount);
    row->addWidget(new KpiCard(pieces), 1);
    if (full && full->totalPiecesValue.value_or(0) > 0) {
        KpiCardOptions value;
        value.icon = Glyph::attachMoney;
        value.label = uiText(&L::totalValue, "Total Value");
        value.value = SectionFormats::read(container_).money.format(*full->totalPiecesValue, 0);
        row->addWidget(new KpiCard(value), 1);
    }
    KpiCardOptions orders;
    orders.icon = Glyph::shoppingCart;
    orders.label = uiText(&L::purchaseOrders, "Purchase Orders");
    orders.value =
        QString::number(full && full->recentPurchaseOrders ? full->recentPurchaseOrders->size() : 0);
    row->addWidget(new KpiCard(orders), 1);
    return box;
}

QWidget* SupplierDetailsSheet::buildActions(bool connected, bool linked) {
    const HmColors& colors = hmColors(this);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 4, 0, 8);
    row->setSpacing(8);
    if (actions_.onEdit) {
        auto* edit = supplierActionChip(Glyph::edit, uiText(&L::edit, "Edit"), colors[u"primary"],
                                        "supplierDetailsEdit");
        connect(edit, &QPushButton::clicked, this, [this] { closeThen(actions_.onEdit); });
        row->addWidget(edit);
    }
    if (connected && !linked) {
        auto* exportChip =
            supplierActionChip(Glyph::sync, uiText(&L::exportToQuickBooks, "Export to QuickBooks"),
                               colors[u"primary"], "supplierDetailsExport");
        connect(exportChip, &QPushButton::clicked, this, [this] {
            if (actions_.onExport) actions_.onExport();
        });
        row->addWidget(exportChip);
        auto* link = supplierActionChip(Glyph::openInNew, uiText(&L::linkToQuickBooks, "Link to QuickBooks"),
                                        colors[u"primary"], "supplierDetailsLink");
        connect(link, &QPushButton::clicked, this, [this] {
            if (actions_.onLink) actions_.onLink();
        });
        row->addWidget(link);
    }
    if (actions_.onDelete) {
        auto* remove = supplierActionChip(Glyph::deleteOutline, uiText(&L::delete_, "Delete"),
                                          colors[u"danger"], "supplierDetailsDelete");
        connect(remove, &QPushButton::clicked, this, [this] { closeThen(actions_.onDelete); });
        row->addWidget(remove);
    }
    row->addStretch(1);
    return box;
}

QWidget* SupplierDetailsSheet::buildRecentOrders() {
    const auto loaded = container_.read(supplierProvider(supplier_.id));
    if (loaded.hasError() && !loaded.isLoading()) return nullptr;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    const Supplier* full = loaded.valueOrNull();
    if (!full || loaded.isLoading()) {
        column->addWidget(supplierSectionTitle(uiText(&L::recentOrders, "Recent Orders"), this));
        column->addWidget(new AppLoader(24), 0, Qt::AlignCenter);
        return box;
    }
    column->addWidget(supplierSectionTitle(uiText(&L::purchaseOrders, "Purchase Orders"), this));
    const HmColors& colors = hmColors(this);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("supplierRecentOrders"));
    frame->setStyleSheet(
        QStringLiteral("#supplierRecentOrders { border: 1px solid %1; border-radius: 12px; }")
            .arg(colors[u"line"].name()));
    auto* list = new QVBoxLayout(frame);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    if (!full->recentPurchaseOrders || full->recentPurchaseOrders->empty()) {
        auto* empty = new QLabel(uiText(&L::noRecentOrders, "No recent orders"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setContentsMargins(0, 16, 0, 16);
        styleLabel(empty, TextRole::bodyMedium, colors[u"muted"]);
        list->addWidget(empty);
    } else {
        const CurrencyFormatContext money = SectionFormats::read(container_).money;
        bool first = true;
        for (const SupplierRecentOrder& order : *full->recentPurchaseOrders) {
            if (!first) {
                auto* line = new QFrame;
                line->setFixedHeight(1);
                line->setStyleSheet(QStringLiteral("background: %1;").arg(colors[u"line"].name()));
                list->addWidget(line);
            }
            first = false;
            list->addWidget(recentOrderTile(order, money, this));
        }
    }
    column->addWidget(frame);
    return box;
}

void showSupplierDetailsSheet(QWidget* context, state::ProviderContainer& container, const Supplier& supplier,
                              SupplierDetailsActions actions) {
    state::ProviderContainer* shared = &container;
    AppBottomSheet::show(
        context,
        [shared, supplier, actions](AppBottomSheet* sheet) -> QWidget* {
            return new SupplierDetailsSheet(*shared, supplier, actions, sheet);
        },
        0.7, true);
}

}  // namespace hm
