#include "presentation/features/calendar/widgets/calendar_period_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QToolButton* periodArrow(char16_t icon, const QString& name, std::function<void()> action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyphIcon(icon, 22, hmColors(parent)[u"ink"]));
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    QObject::connect(button, &QToolButton::clicked, parent, [action = std::move(action)] {
        if (action) action();
    });
    return button;
}

}  // namespace

CalendarPeriodBar::CalendarPeriodBar(const QString& title, std::function<void()> onPrevious,
                                     std::function<void()> onNext, QWidget* viewModeButton, QWidget* parent)
    : QWidget(parent), title_(new QLabel(title, this)), dots_(new QWidget(this)), middle_(new QHBoxLayout) {
    setObjectName(QStringLiteral("calendarPeriodBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(6);
    row->addWidget(
        periodArrow(Glyph::chevronLeft, QStringLiteral("calendarPrevious"), std::move(onPrevious), this));
    styleLabel(title_, TextRole::titleMedium, {}, 700);
    title_->setObjectName(QStringLiteral("calendarPeriodTitle"));
    row->addWidget(title_);
    row->addWidget(periodArrow(Glyph::chevronRight, QStringLiteral("calendarNext"), std::move(onNext), this));
    middle_->setSpacing(8);
    row->addLayout(middle_);
    row->addStretch(1);
    row->addWidget(dots_);
    dots_->hide();
    if (viewModeButton) {
        viewModeButton->setParent(this);
        row->addWidget(viewModeButton);
    }
}

void CalendarPeriodBar::setTitle(const QString& title) {
    title_->setText(title);
}

void CalendarPeriodBar::setDots(int first, int last, const std::function<void(int)>& onJump) {
    if (shownDots_ == std::make_pair(first, last)) return;
    shownDots_ = {first, last};
    delete dots_->layout();
    qDeleteAll(dots_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    dots_->setVisible(last - first + 1 < 7);
    if (!dots_->isVisible()) return;
    auto* row = new QHBoxLayout(dots_);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(4);
    const QColor ink = hmColors(this)[u"ink"];
    const QColor faint = hmColors(this)[u"line"];
    for (int i = 0; i < 7; ++i) {
        auto* dot = new QToolButton(dots_);
        const bool inView = i >= first && i <= last;
        const int size = inView ? 10 : 7;
        dot->setFixedSize(14, 14);
        dot->setAutoRaise(true);
        dot->setCursor(Qt::PointingHandCursor);
        dot->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        QPixmap image(14, 14);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(inView ? ink : faint);
            painter.drawEllipse(QRectF(7 - size / 2.0, 7 - size / 2.0, size, size));
        }
        dot->setIcon(QIcon(image));
        connect(dot, &QToolButton::clicked, this, [onJump, i] { onJump(i); });
        row->addWidget(dot);
    }
}

}  // namespace hm
