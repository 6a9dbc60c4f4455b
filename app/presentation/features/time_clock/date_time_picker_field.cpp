#include "presentation/features/time_clock/date_time_picker_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/time_picker_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"
#include "presentation/features/time_clock/time_clock_plain_button.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QDateTime wholeMinuteOf(const QDateTime& value) {
    return time_clock_office_rules::wallClock(value.date(), value.time());
}

}  // namespace

DateTimePickerField::DateTimePickerField(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), selected_(wholeMinuteOf(options_.initial)) {
    if (!options_.picker) options_.picker = &DateTimePickerField::dialogPicker;
    const HmColors& colors = hmColors(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(options_.label, this);
    styleLabel(label, TextRole::labelMedium, colors[u"muted"]);
    column->addWidget(label);
    field_ = new QPushButton(this);
    field_->setObjectName(QStringLiteral("dateTimePickerField"));
    field_->setIcon(glyphIcon(Glyph::event, 18, colors[u"primary"]));
    field_->setLayoutDirection(Qt::RightToLeft);  // the event icon at the end
    field_->setMinimumHeight(options_.companyZone ? 44 : 36);
    stylePlainButton(
        field_, QStringLiteral(
                    "QPushButton { text-align: left; padding: 6px 12px; min-height: 32px; border: 1px solid "
                    "%1; border-radius: 8px; background: %2; color: %3; }")
                    .arg(colors[u"line"].name(), colors[u"surface"].name(), colors[u"ink"].name()));
    connect(field_, &QPushButton::clicked, this, [this] { pick(); });
    column->addWidget(field_);
    if (options_.companyZone) {
        auto* chips = new QHBoxLayout;
        chips->setSpacing(6);
        const std::pair<const char*, int> nudges[] = {{"-1h", -60}, {"-15m", -15}, {"-1m", -1},
                                                      {"+1m", 1},   {"+15m", 15},  {"+1h", 60}};
        const QString chipStyle = QStringLiteral(
                                      "QPushButton { padding: 3px 8px; border: 1px solid %1; border-radius: "
                                      "12px; font-size: 12px; }")
                                      .arg(colors[u"line"].name());
        for (const auto& [text, minutes] : nudges) {
            auto* chip = new QPushButton(QString::fromLatin1(text), this);
            chip->setObjectName(QStringLiteral("nudge") + QString::fromLatin1(text));
            stylePlainButton(chip, chipStyle);
            connect(chip, &QPushButton::clicked, this, [this, minutes = minutes] { nudge(minutes); });
            chips->addWidget(chip);
        }
        auto* now =
            new QPushButton(glyphIcon(Glyph::schedule, 16, colors[u"ink"]), uiTexts().nowLabel(), this);
        now->setObjectName(QStringLiteral("nudgeNow"));
        stylePlainButton(now, chipStyle);
        connect(now, &QPushButton::clicked, this, [this] { setNow(); });
        chips->addWidget(now);
        chips->addStretch(1);
        column->addLayout(chips);
        slider_ = new QSlider(Qt::Horizontal, this);
        slider_->setRange(0, 1439);
        connect(slider_, &QSlider::valueChanged, this, [this](int minute) { setMinuteOfDay(minute); });
        column->addWidget(slider_);
    }
    apply(selected_);
}

QString DateTimePickerField::text() const {
    return date_text::withSkeleton(selected_, options_.localeTag, QStringLiteral("yMMMd")) +
           QStringLiteral("  ") +
           date_text::withSkeleton(selected_, options_.localeTag, options_.hourSkeleton);
}

void DateTimePickerField::apply(const QDateTime& value) {
    const bool changed = value != selected_;
    selected_ = value;
    field_->setText(text());
    if (slider_) {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(selected_.time().hour() * 60 + selected_.time().minute());
    }
    if (changed && options_.onChanged) options_.onChanged(selected_);
}

void DateTimePickerField::pick() {
    const std::optional<QDateTime> picked = options_.picker(this, selected_);
    if (!picked) return;
    const QDateTime value = wholeMinuteOf(*picked);
    // A pick always counts as the user's choice, even when it equals the shown value.
    selected_ = value;
    apply(value);
    if (options_.onChanged) options_.onChanged(selected_);
}

void DateTimePickerField::nudge(int minutes) {
    apply(selected_.addSecs(qint64(minutes) * 60));
}

void DateTimePickerField::setMinuteOfDay(int minute) {
    apply(time_clock_office_rules::wallClock(selected_.date(), QTime(minute / 60, minute % 60)));
}

void DateTimePickerField::setNow() {
    apply(time_clock_office_rules::wallClockOf(DateTime::fromQDateTime(Clock::instance().now()),
                                               options_.companyZone.value_or(QStringLiteral("UTC"))));
}

std::optional<QDateTime> DateTimePickerField::dialogPicker(QWidget* parent, QDateTime start) {
    const QDate today = QDate::currentDate();
    const std::optional<QDate> day = DateRangeField::calendarPicker(
        parent, start.date(), QDate(today.year() - 1, 1, 1), QDate(today.year() + 1, 1, 1));
    if (!day) return std::nullopt;
    const std::optional<QTime> time = TimePickerField::promptWithDialog(parent, start.time(), true);
    if (!time) return std::nullopt;
    return time_clock_office_rules::wallClock(*day, *time);
}

}  // namespace hm
