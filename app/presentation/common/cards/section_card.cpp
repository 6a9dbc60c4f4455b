#include "presentation/common/cards/section_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/utils/readable_color.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SectionCard::SectionCard(SectionCardOptions o, QWidget* child, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("SectionCard"));
    const ThemeData& theme = AppTheme::current();
    const QColor surface = theme.scheme.surface;
    std::optional<QColor> tint;
    if (o.background.isValid()) tint = AppColors::over(o.background, surface);
    QColor titleColor = o.titleColor.isValid() ? o.titleColor : o.accent;
    QColor stripe = o.accent;
    if (tint) {
        if (titleColor.isValid())
            titleColor = QColor::fromRgba(ReadableColor::readableOn(titleColor.rgba(), tint->rgba()));
        if (stripe.isValid())
            stripe = QColor::fromRgba(ReadableColor::readableOn(stripe.rgba(), tint->rgba(), 3.0));
    }
    setStyleSheet(
        QStringLiteral("QFrame#SectionCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(o.background.isValid() ? *tint : surface), theme.scheme.outlineVariant.name())
            .arg(theme.smallRadius()));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    if (stripe.isValid()) {
        auto* bar = new QFrame(this);
        bar->setObjectName(QStringLiteral("SectionCardStripe"));
        bar->setFixedWidth(4);
        bar->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(AppColors::css(stripe)));
        outer->addWidget(bar);
    }
    auto* column = new QVBoxLayout;
    column->setContentsMargins(o.padding, o.padding, o.padding, o.padding);
    column->setSpacing(0);
    if (!o.title.isEmpty()) {
        auto* header = new QHBoxLayout;
        header->setSpacing(8);
        if (o.icon) {
            auto* icon = new QLabel(this);
            icon->setPixmap(glyphPixmap(o.icon, 20, stripe.isValid() ? stripe : theme.scheme.primary));
            // A single title line is centred with its icon and its trailing widget, which may be taller
            // than the text; under a subtitle they keep to the top.
            header->addWidget(icon, 0, o.subtitle.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop);
        }
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto* title = new QLabel(o.title, this);
        title->setObjectName(QStringLiteral("SectionCardTitle"));
        styleLabel(title, o.largeTitle ? TextRole::titleLarge : TextRole::titleMedium, titleColor,
                   o.boldTitle ? 700 : 600);
        texts->addWidget(title);
        if (!o.subtitle.isEmpty()) {
            auto* subtitle = new QLabel(o.subtitle, this);
            styleLabel(subtitle, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
            subtitle->setWordWrap(true);
            texts->addWidget(subtitle);
        }
        header->addLayout(texts, 1);
        if (o.trailing)
            header->addWidget(o.trailing, 0, o.subtitle.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop);
        column->addLayout(header);
        column->addSpacing(12);
    }
    if (child) column->addWidget(child, o.expand ? 1 : 0);
    outer->addLayout(column, 1);
}

int FormColumn::sideSpace(int available, int padding, int maxWidth) {
    return std::max(0, (available - 2 * padding - maxWidth) / 2);
}

FormColumn::FormColumn(QList<QWidget*> children, int maxWidth, int padding, QWidget* parent)
    : QWidget(parent), maxWidth_(maxWidth), padding_(padding) {
    setObjectName(QStringLiteral("FormColumn"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    body_ = new QWidget(scroll);
    body_->setObjectName(QStringLiteral("FormColumnBody"));
    auto* column = new QVBoxLayout(body_);
    column->setSpacing(16);
    for (QWidget* child : children) column->addWidget(child);
    column->addStretch(1);
    scroll->setWidget(body_);
    layout->addWidget(scroll);
}

void FormColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int side = sideSpace(width(), padding_, maxWidth_);
    body_->layout()->setContentsMargins(padding_ + side, padding_, padding_ + side, padding_);
}

}  // namespace hm
