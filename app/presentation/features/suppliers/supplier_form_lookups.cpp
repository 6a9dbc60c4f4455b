#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/suppliers/price_list_supplier_dialog.h"
#include "presentation/features/suppliers/quickbooks_vendor_dialog.h"
#include "presentation/features/suppliers/supplier_form_screen.h"
#include "presentation/features/suppliers/supplier_name_lookup.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

// The supplier form's lookups: the QuickBooks name lookup and its banner, the QuickBooks import and the
// price-list copy. They only fill the form; nothing reaches the backend before the user saves.

namespace hm {
namespace {

using L = AppLocalizations;

QWidget* supplierFormAlert(const QString& objectName, char16_t icon, const QColor& color,
                           const QString& title, const QString& subtitle, QWidget* trailing) {
    auto* box = new QFrame;
    box->setObjectName(objectName);
    QColor soft = color;
    soft.setAlphaF(0.1);
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                           .arg(objectName, soft.name(QColor::HexArgb), color.name()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 8, 8, 8);
    auto* glyph = new QLabel;
    glyph->setPixmap(glyphIcon(icon, 20, color).pixmap(20, 20));
    row->addWidget(glyph);
    auto* column = new QVBoxLayout;
    auto* titleLabel = new QLabel(title);
    titleLabel->setWordWrap(true);
    titleLabel->setTextFormat(Qt::PlainText);
    styleLabel(titleLabel, TextRole::bodyMedium, color, QFont::DemiBold);
    column->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto* sub = new QLabel(subtitle);
        sub->setWordWrap(true);
        styleLabel(sub, TextRole::bodySmall);
        column->addWidget(sub);
    }
    row->addLayout(column, 1);
    if (trailing) row->addWidget(trailing);
    return box;
}

QToolButton* supplierFormCloseButton(const char* name, const QColor& color) {
    auto* close = new QToolButton;
    close->setObjectName(QString::fromLatin1(name));
    close->setAutoRaise(true);
    close->setIcon(glyphIcon(Glyph::close, 18, color));
    return close;
}

}  // namespace

void SupplierFormScreen::onNameChanged(const QString& name) {
    lookup_->nameChanged(name, isQuickBooksConnected() && !qbVendorId_);
}

void SupplierFormScreen::renderBanners() {
    if (!topBanners_) return;
    clearLayoutLater(topBanners_);
    clearLayoutLater(lookupBanner_);
    const HmColors& colors = hmColors(this);
    const bool connected = isQuickBooksConnected();
    const bool creating = !isEditing();
    if (auto* name = fields_.value(QStringLiteral("name")))
        name->setToolTip(lookup_->isSearching() ? uiText(&L::search, "Search") : QString());
    if (createOnQuickBooksBox_) {
        createOnQuickBooksBox_->setVisible(connected && creating && !qbVendorId_);
        if (lookup_->foundNothing() && !createOnQuickBooks_) setCreateOnQuickBooks(true);
    }
    if (!creating) return;

    if (priceListSupplier_) {
        auto* close = supplierFormCloseButton("supplierPriceListClear", colors[u"primary"]);
        connect(close, &QToolButton::clicked, this, [this] { clearPriceListSupplier(); });
        topBanners_->addWidget(supplierFormAlert(
            QStringLiteral("supplierPriceListBanner"), Glyph::openInNew, colors[u"primary"],
            priceListSupplier_->name,
            uiText(&L::linkedToExistingSupplier, "Fields filled from selected supplier"), close));
    } else {
        auto* pick =
            new QPushButton(glyphIcon(Glyph::search, 18, colors[u"primary"]),
                            uiText(&L::selectFromExistingSuppliers, "Select supplier from price list"));
        pick->setObjectName(QStringLiteral("supplierPriceListButton"));
        pick->setMinimumHeight(44);
        connect(pick, &QPushButton::clicked, this, [this] { openPriceListDialog(); });
        topBanners_->addWidget(pick);
    }
    if (!connected) return;
    if (qbVendorId_) {
        auto* close = supplierFormCloseButton("supplierVendorClear", colors[u"success"]);
        connect(close, &QToolButton::clicked, this, [this] { clearChosenVendor(); });
        topBanners_->addWidget(supplierFormAlert(
            QStringLiteral("supplierVendorChosen"), Glyph::checkCircle, colors[u"success"],
            uiText(&L::qbVendorSelectedWillLink, "QuickBooks vendor selected. Will be linked on save."), {},
            close));
        return;
    }
    auto* import = new QPushButton(glyphIcon(Glyph::download, 18, colors[u"primary"]),
                                   uiText(&L::importFromQuickbooks, "Import from QuickBooks"));
    import->setObjectName(QStringLiteral("supplierImportFromQuickBooks"));
    import->setMinimumHeight(44);
    connect(import, &QPushButton::clicked, this, [this] { openVendorDialog(); });
    topBanners_->addWidget(import);
    if (!lookup_->isDone()) return;
    const std::optional<Json>& match = lookup_->match();
    if (!match) {
        auto* none = supplierFormAlert(
            QStringLiteral("supplierLookupNone"), Glyph::cloudOff, colors[u"muted"],
            uiText(&L::supplierNotFoundInQuickBooks, "This supplier was not found in QuickBooks"), {},
            nullptr);
        lookupBanner_->addWidget(none);
        return;
    }
    const QString vendorName = jsonMapText(*match, "name");
    if (!jsonMapText(*match, "linkedSupplierId").isEmpty()) {
        lookupBanner_->addWidget(supplierFormAlert(QStringLiteral("supplierLookupLinked"),
                                                   Glyph::warningAmber, colors[u"warning"],
                                                   uiTexts().qbVendorAlreadyLinked(vendorName), {}, nullptr));
        return;
    }
    auto* link = new QPushButton(uiText(&L::linkAction, "Link"));
    link->setObjectName(QStringLiteral("supplierLookupLink"));
    link->setFlat(true);
    const Json vendor = *match;
    connect(link, &QPushButton::clicked, this, [this, vendor] { fillFromVendor(vendor); });
    lookupBanner_->addWidget(
        supplierFormAlert(QStringLiteral("supplierLookupFound"), Glyph::checkCircleOutline, colors[u"info"],
                          uiTexts().qbVendorFound(vendorName),
                          uiText(&L::tapToImportAndLink, "Tap to import data and link"), link));
}

QCoro::Task<> SupplierFormScreen::openVendorDialog() {
    QPointer<SupplierFormScreen> self(this);
    QuickBooksVendorDialogOptions options;
    options.title = uiText(&L::importFromQuickbooks, "Import from QuickBooks");
    options.emptySearchListsAll = true;
    options.showLinkedWarning = true;
    const std::optional<Json> vendor = co_await chooseQuickBooksVendor(this, container_, options);
    if (!self || !vendor) co_return;
    if (!jsonMapText(*vendor, "linkedSupplierId").isEmpty()) {
        SnackBarHelper::showError(
            this, uiTexts().qbVendorAlreadyLinkedToSupplier(jsonMapText(*vendor, "supplierName")));
        co_return;
    }
    fillFromVendor(*vendor);
}

void SupplierFormScreen::fillFromVendor(const Json& vendor) {
    const QString id = jsonMapText(vendor, "id");
    // A vendor without an id could not be linked on save: take its values, link nothing.
    qbVendorId_ = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    lookup_->reset();
    setCreateOnQuickBooks(false);
    const auto copy = [&](const char* field, const QString& value) {
        if (!value.isEmpty()) setFieldText(QString::fromLatin1(field), value);
    };
    const QString phone = jsonMapText(vendor, "phone");
    const QString mobile = jsonMapText(vendor, "mobile");
    copy("name", jsonMapText(vendor, "name"));
    copy("email", jsonMapText(vendor, "email"));
    copy("phone", phone.isEmpty() ? mobile : phone);
    copy("whatsapp", mobile);
    for (const char* key : {"address", "city", "state", "country", "website", "notes"})
        copy(key, jsonMapText(vendor, key));
    copy("postal_code", jsonMapText(vendor, "zipCode"));
    copy("tax_id", jsonMapText(vendor, "taxId"));
    renderBanners();
}

void SupplierFormScreen::clearChosenVendor() {
    qbVendorId_.reset();
    renderBanners();
}

QCoro::Task<> SupplierFormScreen::openPriceListDialog() {
    QPointer<SupplierFormScreen> self(this);
    const std::optional<Supplier> chosen = co_await choosePriceListSupplier(this, container_);
    if (self && chosen) fillFromPriceList(*chosen);
}

void SupplierFormScreen::fillFromPriceList(const Supplier& supplier) {
    priceListSupplier_ = supplier;
    materialId_ = supplier.materialId;
    const auto copy = [&](const char* field, const std::optional<QString>& value) {
        if (value && !value->isEmpty()) setFieldText(QString::fromLatin1(field), *value);
    };
    copy("name", supplier.name);
    copy("email", supplier.email);
    copy("phone", supplier.phone);
    copy("whatsapp", supplier.whatsapp);
    copy("address", supplier.address);
    copy("city", supplier.city);
    copy("state", supplier.state);
    copy("postal_code", supplier.postalCode);
    copy("country", supplier.country);
    copy("tax_id", supplier.taxId);
    copy("website", supplier.website);
    copy("notes", supplier.notes);
    if (supplier.logoUrl) setLogo(supplier.logoUrl);
    renderBanners();
}

void SupplierFormScreen::clearPriceListSupplier() {
    priceListSupplier_.reset();
    materialId_.reset();
    renderBanners();
}

}  // namespace hm
