#include "presentation/features/reminders/reminder_card.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/reminders/reminder_look.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
QLabel* pill(const QString& text, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::labelSmall, color, QFont::DemiBold);
    label->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 1px 8px;")
                             .arg(AppColors::css(AppColors::withAlpha(color, 0.1))));
    return label;
}

QLabel* glyphLabel(char16_t code, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(code, size, color));
    return label;
}
}  // namespace

ReminderCard::ReminderCard(DeadlineReminder reminder, bool showStatus, Handlers handlers, QWidget* parent)
    : QFrame(parent), reminder_(std::move(reminder)), handlers_(std::move(handlers)) {
    const HmColors& colors = hmColors(this);
    const QColor muted = colors[u"muted"];
    setObjectName(QStringLiteral("reminderCard"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(
        QStringLiteral("#reminderCard { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"])));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 8, 10);
    row->setSpacing(12);
    const QColor typeColor = reminder_look::typeColor(reminder_.type);
    auto* icon = glyphLabel(reminder_look::typeIcon(reminder_.type), 22, typeColor, this);
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                            .arg(AppColors::css(AppColors::withAlpha(typeColor, 0.1))));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    auto* title = tileLabel(reminder_.title, TextRole::titleSmall, {}, this, QFont::DemiBold);
    title->setObjectName(QStringLiteral("reminderTitle"));
    first->addWidget(title, 1);
    if (showStatus) {
        auto* status = pill(reminder_look::statusLabel(reminder_.status),
                            reminder_look::statusColor(reminder_.status), this);
        status->setObjectName(QStringLiteral("reminderStatus"));
        first->addWidget(status);
    }
    column->addLayout(first);
    auto* message = new QLabel(reminder_.message, this);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    styleLabel(message, TextRole::bodySmall, muted);
    message->setMaximumHeight(message->fontMetrics().lineSpacing() * 2 + 2);
    column->addWidget(message);

    auto* third = new QHBoxLayout;
    third->setSpacing(6);
    third->addWidget(pill(reminder_look::typeLabel(reminder_.type), muted, this));
    if (reminder_.remindTime && !reminder_.remindTime->isEmpty()) {
        third->addWidget(glyphLabel(Glyph::accessTime, 14, muted, this));
        auto* time = tileLabel(*reminder_.remindTime, TextRole::bodySmall, muted, this);
        time->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        third->addWidget(time);
    }
    third->addStretch(1);
    if (reminder_.remindable) {
        const bool job = reminder_.remindableType.contains(QStringLiteral("Project"));
        third->addWidget(glyphLabel(job ? Glyph::folder : Glyph::requestQuote, 14, muted, this));
        const QString name =
            reminder_.remindable->title.value_or(reminder_.remindable->number.value_or(QString()));
        auto* record = tileLabel(name, TextRole::bodySmall, muted, this);
        record->setObjectName(QStringLiteral("reminderRecord"));
        // Its own width (cut at 220): after the stretch an ignored width would leave it none.
        record->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        record->setMaximumWidth(220);
        third->addWidget(record);
    }
    column->addLayout(third);
    row->addLayout(column, 1);

    if (reminder_.status == ReminderStatus::pending) {
        menu_ = new QToolButton(this);
        menu_->setObjectName(QStringLiteral("reminderMenu"));
        menu_->setIcon(glyphIcon(Glyph::moreVert, 20, muted));
        menu_->setAutoRaise(true);
        connect(menu_, &QToolButton::clicked, this,
                [this] { openMenu(menu_->mapToGlobal(QPoint(0, menu_->height()))); });
        row->addWidget(menu_, 0, Qt::AlignTop);
    }
}

void ReminderCard::openMenu(const QPoint& globalPosition) {
    if (reminder_.status != ReminderStatus::pending) return;
    const HmColors& colors = hmColors(this);
    const AppLocalizations& t = uiTexts();
    QMenu menu(this);
    const auto entry = [&](char16_t glyph, const QString& text, const QString& action, const QColor& color) {
        QAction* item = menu.addAction(glyphIcon(glyph, 18, color), text);
        item->setData(action);
    };
    entry(Glyph::edit, t.edit(), QStringLiteral("edit"), colors[u"ink"]);
    entry(Glyph::event, t.reschedule(), QStringLiteral("reschedule"), colors[u"ink"]);
    entry(Glyph::cancelOutline, t.cancel(), QStringLiteral("cancel"), colors[u"ink"]);
    menu.addSeparator();
    entry(Glyph::deleteOutline, t.delete_(), QStringLiteral("delete"), colors[u"danger"]);
    QAction* chosen = menu.exec(globalPosition);
    if (chosen && handlers_.action) handlers_.action(reminder_, chosen->data().toString());
}

void ReminderCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && handlers_.tap)
        handlers_.tap(reminder_);
    QFrame::mouseReleaseEvent(event);
}

void ReminderCard::contextMenuEvent(QContextMenuEvent* event) {
    openMenu(event->globalPos());
}

}  // namespace hm
