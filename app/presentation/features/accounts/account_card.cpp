#include "presentation/features/accounts/account_card.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/accounts/account_menu.h"
#include "presentation/features/accounts/account_type_label.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr int kLongPressMs = 500;

QLabel* tag(const QString& text, const QColor& fg, const QColor& bg) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 1px 6px;"
                                        " font-size: 11px;")
                             .arg(fg.name(QColor::HexArgb), bg.name(QColor::HexArgb)));
    return label;
}

QWidget* infoItem(char16_t icon, const QString& text, const QColor& color) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(4);
    auto* glyph = new QLabel;
    glyph->setPixmap(glyphIcon(icon, 14, color).pixmap(14, 14));
    row->addWidget(glyph);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::bodySmall, color);
    row->addWidget(label);
    return item;
}

}  // namespace

AccountCard::AccountCard(const Account& account, bool selected, bool selectionMode, Actions actions,
                         QWidget* parent)
    : QFrame(parent)
    , actions_(std::move(actions))
    , selectionMode_(selectionMode)
    , menuButton_(new QToolButton) {
    using L = AppLocalizations;
    const HmColors& colors = hmColors(this);
    setObjectName(QStringLiteral("accountCard"));
    QColor tint = colors[u"primary"];
    tint.setAlphaF(0.3 * 0.35);
    setStyleSheet(
        QStringLiteral("#accountCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(selected ? tint.name(QColor::HexArgb) : colors[u"surface"].name(), colors[u"line"].name()));
    setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 4, 10);
    row->setSpacing(12);
    if (selectionMode) {
        auto* box = new QCheckBox;
        box->setChecked(selected);
        connect(box, &QCheckBox::clicked, this, [this] {
            if (actions_.onTap) actions_.onTap();
        });
        row->addWidget(box);
    } else {
        row->addWidget(UserAvatar::medium(account.name, account.avatarUrl.value_or(QString())));
    }

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    auto* name = new QLabel(account.name);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleSmall, {}, QFont::DemiBold);
    name->setMinimumWidth(40);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleRow->addWidget(name, 1);
    if (account.type) {
        QColor soft = colors[u"primary"];
        soft.setAlphaF(0.12);
        titleRow->addWidget(tag(accountTypeLabel(*account.type), colors[u"primary"], soft));
    }
    if (account.status == u"inactive")
        titleRow->addWidget(tag(uiText(&L::inactive, "Inactive"), colors[u"danger"], colors[u"danger-soft"]));
    column->addLayout(titleRow);

    auto* infoRow = new QHBoxLayout;
    infoRow->setSpacing(0);
    const QColor muted = colors[u"muted"];
    if (account.email) infoRow->addWidget(infoItem(Glyph::emailOutline, *account.email, muted));
    if (account.city) infoRow->addWidget(infoItem(Glyph::locationOn, *account.city, muted));
    infoRow->addWidget(infoItem(Glyph::people, QString::number(account.clientsCount), muted));
    infoRow->addStretch(1);
    column->addLayout(infoRow);
    row->addLayout(column, 1);

    menuButton_->setAutoRaise(true);
    menuButton_->setIcon(glyphIcon(Glyph::moreHoriz, 20, colors[u"muted"]));
    menuButton_->setToolTip(uiText(&L::actions, "Actions"));
    connect(menuButton_, &QToolButton::clicked, this, [this] {
        showAccountMenu(this, menuButton_->mapToGlobal(QPoint(0, menuButton_->height())), actions_.onMenu);
    });
    row->addWidget(menuButton_, 0, Qt::AlignTop);
}

void AccountCard::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = QDateTime::currentMSecsSinceEpoch();
    QFrame::mousePressEvent(event);
}

void AccountCard::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (!rect().contains(event->position().toPoint())) return;
    if (event->button() == Qt::RightButton) {
        if (!selectionMode_) menuButton_->click();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const bool longPress = QDateTime::currentMSecsSinceEpoch() - pressedAt_ >= kLongPressMs;
    if (longPress && !selectionMode_) {
        if (actions_.onLongPress) actions_.onLongPress();
    } else if (actions_.onTap) {
        actions_.onTap();
    }
}

}  // namespace hm
