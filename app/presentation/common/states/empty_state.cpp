#include "presentation/common/states/empty_state.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// Texts of the states, in one place until the catalogue getters replace them.
QString errorOccurredText() {
    return QStringLiteral("An error occurred");
}
QString tryAgainText() {
    return QStringLiteral("Try again");
}
QString noNotificationsText() {
    return QStringLiteral("No notifications");
}
QString noNotificationsMessageText() {
    return QStringLiteral("You're all caught up! Check back later for updates.");
}

QLabel* iconLabel(char16_t glyph, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(glyph, size, color));
    label->setFixedSize(size, size);
    return label;
}

}  // namespace

EmptyState::EmptyState(EmptyStateOptions o, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EmptyState"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(iconLabel(o.icon ? o.icon : Glyph::inbox, o.iconSize,
                                o.iconColor.isValid() ? o.iconColor : scheme.onSurfaceVariant, this),
                      0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* title = new QLabel(o.title, this);
    title->setObjectName(QStringLiteral("EmptyStateTitle"));
    styleLabel(title, TextRole::titleMedium, {}, 600);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    if (!o.message.isEmpty()) {
        column->addSpacing(8);
        auto* message = new QLabel(o.message, this);
        message->setObjectName(QStringLiteral("EmptyStateMessage"));
        styleLabel(message, TextRole::bodyMedium, scheme.onSurfaceVariant);
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        // A centred, wrapped label gets its one-line size hint from the layout and clips its second line:
        // fix its width and reserve the height the wrapped text needs.
        const int width = std::min(480, QFontMetrics(message->font()).horizontalAdvance(o.message) + 8);
        message->setFixedWidth(width);
        message->setMinimumHeight(message->heightForWidth(width));
        column->addWidget(message, 0, Qt::AlignHCenter);
    }
    if (!o.actionLabel.isEmpty() && (o.onAction || !o.actionRoute.isEmpty())) {
        column->addSpacing(24);
        auto* action = new QPushButton(
            glyphIcon(o.actionIcon ? o.actionIcon : Glyph::add, 20, scheme.onPrimary), o.actionLabel, this);
        action->setObjectName(QStringLiteral("EmptyStateAction"));
        if (o.actionHeight > 0) action->setMinimumHeight(o.actionHeight);
        connect(action, &QPushButton::clicked, this, [callback = o.onAction, route = o.actionRoute] {
            if (callback)
                callback();
            else
                navigateFromShell(route, true);
        });
        column->addWidget(action, 0, Qt::AlignHCenter);
    }
    if (!o.secondaryLabel.isEmpty() && o.onSecondary) {
        column->addSpacing(8);
        auto* secondary = new QPushButton(o.secondaryLabel, this);
        secondary->setObjectName(QStringLiteral("EmptyStateSecondary"));
        secondary->setProperty("hmVariant", QStringLiteral("text"));
        connect(secondary, &QPushButton::clicked, this, o.onSecondary);
        column->addWidget(secondary, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

EmptyState* EmptyState::notifications(QWidget* parent) {
    return new EmptyState(EmptyStateOptions{.icon = Glyph::notificationsOff,
                                            .title = noNotificationsText(),
                                            .message = noNotificationsMessageText()},
                          parent);
}

ErrorState::ErrorState(ErrorStateOptions o, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ErrorState"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    const int pad = o.compact ? 16 : 32;
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(iconLabel(Glyph::errorOutline, o.compact ? 32 : o.iconSize, scheme.error, this), 0,
                      Qt::AlignHCenter);
    column->addSpacing(o.compact ? 8 : 16);
    mainText_ = !o.title.isEmpty() ? o.title : !o.message.isEmpty() ? o.message : errorOccurredText();
    auto* main = new QLabel(mainText_, this);
    main->setObjectName(QStringLiteral("ErrorStateText"));
    if (o.compact)
        styleLabel(main, TextRole::bodyMedium, scheme.error);
    else
        styleLabel(main, TextRole::titleMedium, {}, 600);
    main->setAlignment(Qt::AlignCenter);
    main->setWordWrap(true);
    column->addWidget(main);
    if (!o.compact && !o.title.isEmpty() && !o.message.isEmpty()) {
        column->addSpacing(8);
        auto* second = new QLabel(o.message, this);
        second->setObjectName(QStringLiteral("ErrorStateMessage"));
        styleLabel(second, TextRole::bodyMedium, scheme.onSurfaceVariant);
        second->setAlignment(Qt::AlignCenter);
        second->setWordWrap(true);
        column->addWidget(second);
    }
    column->addSpacing(o.compact ? 8 : 24);
    if (o.onRetry) {
        auto* retry = new QPushButton(tryAgainText(), this);
        retry->setObjectName(QStringLiteral("ErrorStateRetry"));
        if (o.compact)
            retry->setProperty("hmVariant", QStringLiteral("text"));
        else
            retry->setIcon(glyphIcon(Glyph::refresh, 18, scheme.onPrimary));
        connect(retry, &QPushButton::clicked, this, o.onRetry);
        column->addWidget(retry, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

}  // namespace hm
