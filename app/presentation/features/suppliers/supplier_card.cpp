#include "presentation/features/suppliers/supplier_card.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "core/utils/phone_formatter.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/suppliers/supplier_list_filter.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QLabel* supplierCardTag(const QString& text, const QColor& fg, const QColor& bg) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 1px 6px;"
                                        " font-size: 11px; font-weight: 600;")
                             .arg(fg.name(QColor::HexArgb), bg.name(QColor::HexArgb)));
    return label;
}

QWidget* supplierMetaChip(char16_t icon, const QString& text, const QColor& color, bool bold = false) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 10, 0);
    row->setSpacing(4);
    auto* glyph = new QLabel;
    glyph->setPixmap(glyphIcon(icon, 14, color).pixmap(14, 14));
    row->addWidget(glyph);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::bodySmall, color, bold ? QFont::Bold : QFont::Normal);
    row->addWidget(label);
    return item;
}

QString supplierCountText(const Supplier& supplier) {
    using L = AppLocalizations;
    if (supplier.isMaterialSource()) {
        const qint64 count = supplier.materialsCount;
        return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("color")
                                                                 : QStringLiteral("colors"));
    }
    return QStringLiteral("%1 %2").arg(supplier.piecesCount).arg(uiText(&L::items, "Items"));
}

}  // namespace

SupplierCard::SupplierCard(const Supplier& supplier, SupplierMenuFlags flags, std::function<void()> onTap,
                           std::function<void(const QString&)> onChoice, QWidget* parent)
    : QFrame(parent)
    , supplier_(supplier)
    , flags_(flags)
    , onTap_(std::move(onTap))
    , onChoice_(std::move(onChoice))
    , menuButton_(new QToolButton) {
    using L = AppLocalizations;
    const HmColors& colors = hmColors(this);
    setObjectName(QStringLiteral("supplierCard"));
    setStyleSheet(
        QStringLiteral("#supplierCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 4, 10);
    row->setSpacing(12);
    row->addWidget(new UserAvatar(supplier.logoUrl.value_or(QString()), supplier.name, 24), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    auto* name = new QLabel(supplier.name);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleSmall, {}, QFont::Bold);
    name->setMinimumWidth(40);
    titleRow->addWidget(name, 0);
    if (supplier.isMaterialSource()) {
        titleRow->addWidget(supplierCardTag(uiText(&L::pricingMaterial, "Pricing Material"),
                                            colors[u"primary"], colors[u"surface-2"]));
    } else if (supplier.isSystem) {
        titleRow->addWidget(
            supplierCardTag(uiText(&L::default_, "DEFAULT"), colors[u"warning"], colors[u"warning-soft"]));
    }
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    auto* facts = new QWidget;
    auto* wrap = new WrapLayout(facts, 0, 4);
    wrap->setPacked(true);
    const QColor muted = colors[u"muted"];
    wrap->addWidget(supplierMetaChip(supplier.isMaterialSource() ? Glyph::palette : Glyph::inventory,
                                     supplierCountText(supplier), muted));
    if (!supplier.categories.isEmpty() || (supplier.isMaterialSource() && supplier.category))
        wrap->addWidget(
            supplierMetaChip(Glyph::labelOutline, supplierCategoriesLabel(uiTexts(), supplier), muted));
    if (supplier.city) wrap->addWidget(supplierMetaChip(Glyph::locationOn, *supplier.city, muted));
    if (supplier.phone)
        wrap->addWidget(supplierMetaChip(Glyph::phone, PhoneFormatter::format(*supplier.phone), muted));
    if (flags.connected && flags.linked)
        wrap->addWidget(
            supplierMetaChip(Glyph::checkCircle, QStringLiteral("QuickBooks"), QColor(0xFF43A047), true));
    column->addWidget(facts);
    row->addLayout(column, 1);

    menuButton_->setObjectName(QStringLiteral("supplierCardMenu"));
    menuButton_->setAutoRaise(true);
    menuButton_->setIcon(glyphIcon(Glyph::moreHoriz, 20, muted));
    menuButton_->setToolTip(uiText(&L::more, "More"));
    connect(menuButton_, &QToolButton::clicked, this, [this] {
        popupSupplierMenu(this, menuButton_->mapToGlobal(QPoint(0, menuButton_->height())),
                          supplierCardMenuEntries(supplier_, flags_), onChoice_);
    });
    row->addWidget(menuButton_, 0, Qt::AlignTop);
}

void SupplierCard::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

void SupplierCard::contextMenuEvent(QContextMenuEvent* event) {
    popupSupplierMenu(this, event->globalPos(), supplierActionsMenuEntries(supplier_, flags_), onChoice_);
}

}  // namespace hm
