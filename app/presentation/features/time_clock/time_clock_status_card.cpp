#include "presentation/features/time_clock/time_clock_status_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/features/time_clock/punch_button.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kClockOrange = QColor::fromRgba(0xFFFF9800);
const QColor kClockGreen = QColor::fromRgba(0xFF43A047);
const QColor kClockBlue = QColor::fromRgba(0xFF2196F3);
const QColor kClockRed = QColor::fromRgba(0xFFE53935);

QLabel* mutedCardLine(const QString& text, TextRole role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    styleLabel(label, role, hmColors(parent)[u"muted"]);
    return label;
}

}  // namespace

TimeClockStatusCard::TimeClockStatusCard(Actions actions, QWidget* parent)
    : QFrame(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("timeClockStatusCard"));
    const HmColors& colors = hmColors(this);
    setStyleSheet(
        QStringLiteral("#timeClockStatusCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(24, 24, 24, 24);
    column_->setSpacing(8);
}

PunchButton* TimeClockStatusCard::addButton(const QString& text, char16_t glyph, const QColor& color,
                                            bool filled, int fontSize, const std::function<void()>& action) {
    auto* button = new PunchButton(text, glyph, color, filled, fontSize, this);
    connect(button, &QPushButton::clicked, this, [action] {
        if (action) action();
    });
    buttons_.append(button);
    return button;
}

void TimeClockStatusCard::show(const View& view) {
    const bool reshape = !built_ || view.kind != view_.kind || view.processing != view_.processing ||
                         view.switchJob != view_.switchJob || view.sinceLine != view_.sinceLine ||
                         view.clockedInLine != view_.clockedInLine || view.address != view_.address ||
                         view.todayTotal != view_.todayTotal;
    view_ = view;
    if (reshape) rebuild();
    if (elapsed_ && elapsed_->text() != view.elapsed) elapsed_->setText(view.elapsed);
    for (PunchButton* button : buttons_) button->setClock(view.clock);
}

void TimeClockStatusCard::rebuild() {
    built_ = true;
    clearLayoutLater(column_);
    buttons_.clear();
    elapsed_ = nullptr;
    const AppLocalizations& t = uiTexts();
    QString title;
    char16_t glyph = Glyph::accessTime;
    QColor color = hmColors(this)[u"primary"];
    switch (view_.kind) {
        case Kind::onBreak:
            title = t.onBreak(), glyph = Glyph::restaurant, color = kClockOrange;
            break;
        case Kind::clockedIn:
            title = t.clockedIn(), glyph = Glyph::timer, color = kClockGreen;
            break;
        case Kind::dayCompleted:
            title = t.dayCompleted(), glyph = Glyph::checkCircleOutline, color = kClockBlue;
            break;
        case Kind::notClockedIn:
            title = t.notClockedIn();
            break;
    }
    column_->addWidget(tintedGlyphCircle(glyph, color, 80, this), 0, Qt::AlignHCenter);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("timeClockStatusTitle"));
    heading->setAlignment(Qt::AlignCenter);
    styleLabel(heading, TextRole::headlineSmall, color, QFont::Bold);
    column_->addWidget(heading);

    const bool running = view_.kind == Kind::clockedIn || view_.kind == Kind::onBreak;
    if (running) {
        elapsed_ = new QLabel(view_.elapsed, this);
        elapsed_->setObjectName(QStringLiteral("timeClockElapsed"));
        elapsed_->setAlignment(Qt::AlignCenter);
        styleLabel(elapsed_, TextRole::displayLarge, {}, QFont::Light);
        column_->addWidget(elapsed_);
        column_->addWidget(mutedCardLine(view_.sinceLine, TextRole::bodyMedium, this));
        if (!view_.clockedInLine.isEmpty())
            column_->addWidget(mutedCardLine(view_.clockedInLine, TextRole::bodySmall, this));
        if (!view_.address.isEmpty()) {
            auto* place = new QWidget(this);
            auto* line = new QHBoxLayout(place);
            line->setContentsMargins(0, 0, 0, 0);
            line->addStretch(1);
            auto* pin = new QLabel(place);
            pin->setPixmap(glyphPixmap(Glyph::locationOn, 14, hmColors(this)[u"muted"]));
            line->addWidget(pin);
            auto* address = mutedCardLine(QString(), TextRole::bodySmall, place);
            address->setText(address->fontMetrics().elidedText(view_.address, Qt::ElideRight, 320));
            address->setToolTip(view_.address);
            line->addWidget(address);
            line->addStretch(1);
            column_->addWidget(place);
        }
    }
    column_->addSpacing(12);

    switch (view_.kind) {
        case Kind::onBreak:
            column_->addWidget(
                addButton(t.endBreak(), Glyph::freeBreakfast, kClockOrange, true, 18, actions_.endBreak));
            column_->addWidget(
                addButton(t.clockOut(), Glyph::logout, kClockRed, false, 14, actions_.checkOut));
            break;
        case Kind::clockedIn: {
            auto* pair = new QWidget(this);  // a widget, so that a rebuild hides these two as well
            auto* row = new QHBoxLayout(pair);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(12);
            PunchButton* breakButton =
                addButton(t.startBreak(), Glyph::restaurant, kClockOrange, false, 14, actions_.startBreak);
            PunchButton* outButton =
                addButton(t.clockOut(), Glyph::logout, kClockRed, true, 14, actions_.checkOut);
            buttons_.swapItemsAt(0, 1);  // Clock Out is the one that shows the work in progress
            row->addWidget(breakButton, 1);
            row->addWidget(outButton, 1);
            column_->addWidget(pair);
            if (view_.switchJob) {
                PunchButton* swap = addButton(t.tcSwitchJob(), Glyph::swap, hmColors(this)[u"ink"], false, 14,
                                              actions_.switchJob);
                swap->setObjectName(QStringLiteral("tc-switch-job"));
                column_->addWidget(swap);
            }
            break;
        }
        case Kind::dayCompleted: {
            auto* total = new QWidget(this);
            total->setObjectName(QStringLiteral("timeClockDayTotal"));
            QColor soft = kClockBlue;
            soft.setAlphaF(0.1);
            total->setStyleSheet(QStringLiteral("#timeClockDayTotal { background: %1; border-radius: 12px; }")
                                     .arg(soft.name(QColor::HexArgb)));
            auto* line = new QHBoxLayout(total);
            line->setContentsMargins(12, 12, 12, 12);
            line->addStretch(1);
            auto* check = new QLabel(total);
            check->setPixmap(glyphPixmap(Glyph::checkCircle, 20, kClockBlue));
            line->addWidget(check);
            auto* text = new QLabel(view_.todayTotal, total);
            styleLabel(text, TextRole::titleMedium, kClockBlue, QFont::DemiBold);
            line->addWidget(text);
            line->addStretch(1);
            column_->addWidget(total);
            column_->addWidget(
                addButton(t.clockInAgain(), Glyph::login, kClockGreen, false, 14, actions_.checkIn));
            break;
        }
        case Kind::notClockedIn:
            column_->addWidget(addButton(t.clockIn(), Glyph::login, kClockGreen, true, 18, actions_.checkIn));
            column_->addWidget(mutedCardLine(t.photoAndLocationRequired(), TextRole::bodySmall, this));
            break;
    }
    for (PunchButton* button : buttons_) button->setEnabled(!view_.processing);
    if (view_.processing && !buttons_.isEmpty()) buttons_.front()->setBusy(true);
}

}  // namespace hm
