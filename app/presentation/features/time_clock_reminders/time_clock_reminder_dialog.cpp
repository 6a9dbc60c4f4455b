#include "presentation/features/time_clock_reminders/time_clock_reminder_dialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/theme/app_colors.h"

namespace hm {

namespace {

const QColor kPrimary(0x1E, 0x6F, 0xB8);
const QColor kMuted(0x6B, 0x6F, 0x76);

}  // namespace

TimeClockReminderDialog::TimeClockReminderDialog(char16_t icon, const QColor& color, const QString& title,
                                                 const QString& message, const std::vector<Action>& actions,
                                                 QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(QStringLiteral("timeClockReminderDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    if (parentWidget()) setGeometry(parentWidget()->geometry());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("timeClockReminderCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#timeClockReminderCard { background: #FFFFFF; border-radius: 24px; }"));
    // A fixed card width lets the wrapped action row report its real height; with a free width the
    // column is laid out for one row and the other buttons are cut off.
    const int available = parentWidget() ? parentWidget()->width() - 48 : 440;
    card->setFixedWidth(qBound(280, available, 440));
    outer->addStretch();
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch();

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);
    auto* circle = new QLabel(card);
    circle->setObjectName(QStringLiteral("timeClockReminderIcon"));
    circle->setFixedSize(64, 64);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(glyphPixmap(icon, 32, color));
    circle->setStyleSheet(QStringLiteral("background: %1; border-radius: 32px;")
                              .arg(AppColors::css(AppColors::withAlpha(color, 0.15))));
    column->addWidget(circle, 0, Qt::AlignHCenter);
    auto* titleLabel = new QLabel(title, card);
    titleLabel->setObjectName(QStringLiteral("timeClockReminderTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    titleLabel->setStyleSheet(QStringLiteral("color: #1C1B1F; font-size: 22px; font-weight: 600;"));
    column->addWidget(titleLabel);
    auto* messageLabel = new QLabel(message, card);
    messageLabel->setObjectName(QStringLiteral("timeClockReminderMessage"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(kMuted.name()));
    column->addWidget(messageLabel);
    column->addSpacing(4);

    auto* row = new QWidget(card);
    auto* wrap = new WrapLayout(row, 8, 8);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const Action& action : actions) {
        const QColor tone = action.color.isValid() ? action.color : kPrimary;
        const QColor ink = action.filled ? QColor(Qt::white) : tone;
        auto* button = new QPushButton(glyphIcon(action.icon, 18, ink), action.label, row);
        button->setObjectName(action.objectName);
        button->setCursor(Qt::PointingHandCursor);
        if (action.filled) {
            button->setStyleSheet(
                QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                               " border-radius: 20px; padding: 9px 18px; font-weight: 600; }")
                    .arg(tone.name()));
        } else {
            button->setStyleSheet(
                QStringLiteral("QPushButton { background: transparent; color: %1; border: none;"
                               " border-radius: 20px; padding: 9px 12px; font-weight: 600; }"
                               " QPushButton:hover { background: %2; }")
                    .arg(tone.name(), AppColors::css(AppColors::withAlpha(tone, 0.08))));
        }
        const auto onTap = action.onTap;
        connect(button, &QPushButton::clicked, this, [onTap] {
            if (onTap) onTap();
        });
        wrap->addWidget(button);
    }
    row->setMinimumHeight(wrap->heightForWidth(card->width() - 48));
    column->addWidget(row);
}

void TimeClockReminderDialog::mousePressEvent(QMouseEvent* event) {
    const QWidget* card = findChild<QWidget*>(QStringLiteral("timeClockReminderCard"));
    if (card && !card->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void TimeClockReminderDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 102));  // the scrim over the window
}

}  // namespace hm
