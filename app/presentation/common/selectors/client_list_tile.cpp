#include "presentation/common/selectors/client_list_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QWidget* miniChip(char16_t glyph, const QString& text, const QColor& color, QWidget* parent) {
    auto* chip = new QWidget(parent);
    chip->setObjectName(QStringLiteral("MiniChip"));
    chip->setStyleSheet(QStringLiteral("#MiniChip { background: %1; border-radius: %2px; }")
                            .arg(AppColors::css(AppColors::withAlpha(color, 0.1)))
                            .arg(qRound(scaledRadius(parent, 4))));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(6, 1, 6, 1);
    row->setSpacing(3);
    auto* icon = new QLabel(chip);
    icon->setPixmap(glyphPixmap(glyph, 11, color));
    row->addWidget(icon);
    auto* label = new QLabel(text, chip);
    label->setTextFormat(Qt::PlainText);
    QFont font = textFont(TextRole::labelSmall, 600);
    font.setPixelSize(10);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::css(color)));
    row->addWidget(label);
    return chip;
}

}  // namespace

QWidget* clientListTile(const ClientChoice& client, QWidget* parent) {
    const HmColors& colors = hmColors(parent);
    auto* tile = new QWidget(parent);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addWidget(UserAvatar::small(client.name, {}, tile), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    if (!client.accountName.isEmpty() || !client.businessKind.isEmpty()) {
        auto* chips = new QHBoxLayout;
        chips->setSpacing(4);
        if (!client.accountName.isEmpty())
            chips->addWidget(miniChip(Glyph::business, client.accountName, colors[u"info"], tile));
        if (!client.businessKind.isEmpty())
            chips->addWidget(miniChip(Glyph::badge, client.businessKind, colors[u"signal"], tile));
        chips->addStretch(1);
        column->addLayout(chips);
    }
    auto* name = tileLabel(client.name, TextRole::bodyLarge, colors[u"ink"], tile);
    name->setObjectName(QStringLiteral("ClientTileName"));
    column->addWidget(name);
    QStringList parts;
    for (const QString& part : {client.email, client.phone, client.city})
        if (!part.isEmpty()) parts << part;
    if (!parts.isEmpty())
        column->addWidget(
            tileLabel(parts.join(QStringLiteral(" • ")), TextRole::bodySmall, colors[u"muted"], tile));
    row->addLayout(column, 1);
    if (client.projectCount > 0) {
        auto* count =
            tileLabel(QString::number(client.projectCount), TextRole::labelMedium, colors[u"ink"], tile);
        count->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        count->setStyleSheet(count->styleSheet() +
                             QStringLiteral("background: %1; border-radius: 10px; padding: 2px 8px;")
                                 .arg(AppColors::css(colors[u"surface-2"])));
        row->addWidget(count, 0, Qt::AlignVCenter);
    }
    return tile;
}

QWidget* accountListTile(const AccountChoice& account, QWidget* parent) {
    const HmColors& colors = hmColors(parent);
    auto* tile = new QWidget(parent);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    auto* avatar = new QLabel(tile);
    avatar->setFixedSize(32, 32);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setPixmap(glyphPixmap(Glyph::business, 18, colors[u"on-primary"]));
    avatar->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 16px;").arg(AppColors::css(colors[u"primary"])));
    row->addWidget(avatar, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* name = tileLabel(account.name, TextRole::bodyLarge, colors[u"ink"], tile, 600);
    name->setObjectName(QStringLiteral("AccountTileName"));
    column->addWidget(name);
    if (account.clientCount > 0)
        column->addWidget(
            tileLabel(QStringLiteral("%1 %2").arg(account.clientCount).arg(uiTexts().clients().toLower()),
                      TextRole::bodySmall, colors[u"muted"], tile));
    row->addLayout(column, 1);
    return tile;
}

}  // namespace hm
