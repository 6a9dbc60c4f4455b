#include "presentation/shell/marks/hm_empty_state.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/images/app_logo.h"
#include "presentation/shell/marks/hm_mark_font.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

HmEmptyState::HmEmptyState(const QString& message, const QString& actionLabel, std::function<void()> action,
                           QWidget* parent)
    : QScrollArea(parent), message_(message) {
    setObjectName(QStringLiteral("HmEmptyState"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setStyleSheet(
        QStringLiteral("QScrollArea#HmEmptyState, QScrollArea#HmEmptyState > QWidget > QWidget "
                       "{ background: transparent; }"));
    const HmColors& colors = hmColors(this);

    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(32, 32, 32, 32);
    outer->addStretch(1);
    auto* column = new QWidget(page);
    // Up to 440 wide and centred between stretches: a centring alignment flag would size the wrapped message
    // from its one-line hint and squeeze the column.
    column->setMaximumWidth(440);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // AppLogo turns white by itself on a dark theme; the logo is decoration, so it carries no name.
    logo_ = new AppLogo(72, AppLogoVariant::standard, column);
    logo_->setAccessibleName(QString());
    layout->addWidget(logo_, 0, Qt::AlignHCenter);
    auto* rule = new QFrame(column);
    rule->setObjectName(QStringLiteral("HmEmptyStateRule"));
    rule->setFixedSize(120, 3);
    rule->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(colors[u"line"].name()));
    layout->addWidget(rule, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    auto* text = new QLabel(message, column);
    text->setObjectName(QStringLiteral("HmEmptyStateMessage"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(hmMarkFont(16, 400));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"ink"].name()));
    layout->addWidget(text);
    if (!actionLabel.isEmpty() && action) {
        layout->addSpacing(24);
        button_ = new QPushButton(actionLabel, column);
        button_->setObjectName(QStringLiteral("HmEmptyStateAction"));
        button_->setCursor(Qt::PointingHandCursor);
        button_->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: transparent; border: 2px solid "
                           "%1; border-radius: 4px; padding: 8px 20px; font-weight: 600; }")
                .arg(colors[u"ink"].name()));
        connect(button_, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
        layout->addWidget(button_, 0, Qt::AlignHCenter);
    }
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(column);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
    setWidget(page);
}

}  // namespace hm
