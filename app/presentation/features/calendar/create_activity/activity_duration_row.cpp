#include "presentation/features/calendar/create_activity/activity_duration_row.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "presentation/features/calendar/state/create_activity_form.h"

namespace hm {

ActivityDurationRow::ActivityDurationRow(const QString& text, bool inHours, Callbacks callbacks,
                                         QWidget* parent)
    : QWidget(parent), callbacks_(std::move(callbacks)), inHours_(inHours) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    field_ = new QLineEdit(text, this);
    field_->setObjectName(QStringLiteral("activityDurationField"));
    row->addWidget(field_, 1);
    minutes_ = new QPushButton(QStringLiteral("min"), this);
    hours_ = new QPushButton(QStringLiteral("hr"), this);
    for (QPushButton* segment : {minutes_, hours_}) {
        segment->setCheckable(true);
        segment->setFixedWidth(48);
        segment->setProperty("hmVariant", QStringLiteral("outlined"));
        row->addWidget(segment);
    }
    connect(minutes_, &QPushButton::clicked, this, [this] { switchUnit(false); });
    connect(hours_, &QPushButton::clicked, this, [this] { switchUnit(true); });
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (callbacks_.textChanged) callbacks_.textChanged(typed);
        if (callbacks_.minutesChanged) callbacks_.minutesChanged(durationMinutesFromText(typed, inHours_));
    });
    showUnit();
}

void ActivityDurationRow::switchUnit(bool toHours) {
    if (toHours == inHours_) {
        showUnit();
        return;
    }
    inHours_ = toHours;
    if (callbacks_.unitChanged) callbacks_.unitChanged(toHours);
    if (const std::optional<DurationUnitSwitch> switched = switchDurationUnit(field_->text(), toHours)) {
        if (callbacks_.minutesChanged) callbacks_.minutesChanged(switched->minutes);
        field_->setText(switched->text);
        if (callbacks_.textChanged) callbacks_.textChanged(switched->text);
    }
    showUnit();
}

void ActivityDurationRow::showUnit() {
    minutes_->setChecked(!inHours_);
    hours_->setChecked(inHours_);
    field_->setPlaceholderText(inHours_ ? QStringLiteral("1 hr") : QStringLiteral("60 min"));
    // Digits only in minutes; digits with at most one decimal point in hours; never a sign.
    const QString pattern = inHours_ ? QStringLiteral("\\d*\\.?\\d*") : QStringLiteral("\\d*");
    field_->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field_));
}

}  // namespace hm
