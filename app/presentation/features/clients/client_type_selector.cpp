#include "presentation/features/clients/client_type_selector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/clients/client_type_label.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kStorefront = 0xea12;   // storefront
constexpr char16_t kCheckCircle = 0xe86c;  // check_circle
constexpr int kWideScreen = 600;

QString typeName(ClientType type) {
    return type == ClientType::dealer ? QStringLiteral("dealer") : QStringLiteral("customer");
}

QPushButton* makeTile(ClientType type, QWidget* parent) {
    const AppLocalizations& texts = uiTexts();
    auto* tile = new QPushButton(parent);
    tile->setObjectName(QStringLiteral("clientTypeTile_") + typeName(type));
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tile->setMinimumHeight(76);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    auto* icon = new QLabel(tile);
    icon->setObjectName(QStringLiteral("icon"));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* title = new QLabel(ClientTypeLabel::localized(type, texts), tile);
    title->setObjectName(QStringLiteral("title"));
    auto* description = new QLabel(
        type == ClientType::dealer ? texts.dealerDescription() : texts.customerDescription(), tile);
    description->setObjectName(QStringLiteral("description"));
    description->setWordWrap(true);
    styleLabel(description, TextRole::bodySmall);
    column->addWidget(title);
    column->addWidget(description);
    row->addLayout(column, 1);
    auto* check = new QLabel(tile);
    check->setObjectName(QStringLiteral("check"));
    row->addWidget(check, 0, Qt::AlignVCenter);
    for (QLabel* label : {icon, title, description, check})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return tile;
}

}  // namespace

ClientTypeSelector::ClientTypeSelector(ClientType selected, std::function<void(ClientType)> onChanged,
                                       QWidget* parent)
    : QWidget(parent)
    , selected_(selected)
    , onChanged_(std::move(onChanged))
    , dealerTile_(makeTile(ClientType::dealer, this))
    , customerTile_(makeTile(ClientType::customer, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(dealerTile_, 1);
    row->addWidget(customerTile_, 1);
    for (QPushButton* tile : {dealerTile_, customerTile_}) {
        const ClientType type = tile == dealerTile_ ? ClientType::dealer : ClientType::customer;
        connect(tile, &QPushButton::clicked, this, [this, type] {
            if (onChanged_) onChanged_(type);
        });
    }
    restyle();
}

void ClientTypeSelector::setSelected(ClientType selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    restyle();
}

QPushButton* ClientTypeSelector::tile(ClientType type) const {
    return type == ClientType::dealer ? dealerTile_ : customerTile_;
}

void ClientTypeSelector::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = window()->width() >= kWideScreen;
    if (wide != wide_) {
        wide_ = wide;
        restyle();
    }
}

void ClientTypeSelector::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    wide_ = window()->width() >= kWideScreen;
    restyle();
}

void ClientTypeSelector::restyle() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const HmColors& colors = hmColors(this);
    const QColor primary = scheme.primary.isValid() ? scheme.primary : colors[u"primary"];
    const QColor container =
        scheme.primaryContainer.isValid() ? scheme.primaryContainer : colors[u"signal-soft"];
    const QColor outline = scheme.outlineVariant.isValid() ? scheme.outlineVariant : colors[u"line"];
    const double radius = scaledRadius(this, 12);
    for (QPushButton* tile : {dealerTile_, customerTile_}) {
        const ClientType type = tile == dealerTile_ ? ClientType::dealer : ClientType::customer;
        const bool chosen = type == selected_;
        tile->setStyleSheet(QStringLiteral("QPushButton#%1 { text-align: left; border: %2px solid %3;"
                                           " border-radius: %4px; background: %5; }")
                                .arg(tile->objectName())
                                .arg(chosen ? 2 : 1)
                                .arg(AppColors::css(chosen ? primary : outline))
                                .arg(radius)
                                .arg(chosen ? AppColors::css(AppColors::withAlpha(container, 0.35))
                                            : QStringLiteral("transparent")));
        const QColor ink = chosen ? primary : colors[u"ink"];
        tile->findChild<QLabel*>(QStringLiteral("icon"))
            ->setPixmap(glyphPixmap(type == ClientType::dealer ? kStorefront : Glyph::person, 28,
                                    chosen ? primary : colors[u"muted"]));
        styleLabel(tile->findChild<QLabel*>(QStringLiteral("title")), TextRole::titleSmall, ink, 600);
        auto* check = tile->findChild<QLabel*>(QStringLiteral("check"));
        check->setVisible(chosen && wide_);
        if (chosen) check->setPixmap(glyphPixmap(kCheckCircle, 20, primary));
    }
}

}  // namespace hm
