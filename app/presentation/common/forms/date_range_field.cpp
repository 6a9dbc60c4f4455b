#include "presentation/common/forms/date_range_field.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/utils/date_format_context.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QToolButton* clearButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(glyphIcon(Glyph::close, 16, hmColors(parent)[u"muted"]));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 2px; }"));
    return button;
}

}  // namespace

DateRangeField::DateRangeField(DateRangeFieldOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), picker_(&DateRangeField::calendarPicker) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const QIcon calendar = glyphIcon(Glyph::calendar, 16, hmColors(this)[u"ink"]);
    startButton_ = new QPushButton(calendar, QString(), this);
    startButton_->setObjectName(QStringLiteral("DateRangeStart"));
    endButton_ = new QPushButton(calendar, QString(), this);
    endButton_->setObjectName(QStringLiteral("DateRangeEnd"));
    for (QPushButton* button : {startButton_, endButton_}) {
        button->setProperty("hmVariant", QStringLiteral("outlined"));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    startClear_ = clearButton(this);
    endClear_ = clearButton(this);
    auto* to = new QLabel(uiTexts().to(), this);
    styleLabel(to, TextRole::bodyMedium, hmColors(this)[u"muted"]);
    row->addWidget(startButton_, 1);
    row->addWidget(startClear_);
    row->addWidget(to);
    row->addWidget(endButton_, 1);
    row->addWidget(endClear_);
    connect(startButton_, &QPushButton::clicked, this, [this] { pick(true); });
    connect(endButton_, &QPushButton::clicked, this, [this] { pick(false); });
    connect(startClear_, &QToolButton::clicked, this, [this] {
        if (options_.onStartChanged) options_.onStartChanged(std::nullopt);
    });
    connect(endClear_, &QToolButton::clicked, this, [this] {
        if (options_.onEndChanged) options_.onEndChanged(std::nullopt);
    });
    refresh();
}

std::pair<QDate, QDate> DateRangeField::pickerRange(std::optional<QDate> first, std::optional<QDate> last,
                                                    QDate today) {
    return {first.value_or(QDate(2020, 1, 1)), last.value_or(QDate(today.year() + 2, 1, 1))};
}

QString DateRangeField::dateText(const QDate& date) {
    return date_text::withSkeleton(QDateTime(date, QTime(0, 0)), QStringLiteral("en-US"),
                                   QStringLiteral("yMd"));
}

void DateRangeField::setDates(std::optional<QDate> start, std::optional<QDate> end) {
    options_.startDate = start;
    options_.endDate = end;
    refresh();
}

void DateRangeField::refresh() {
    const AppLocalizations& texts = uiTexts();
    startButton_->setText(options_.startDate ? dateText(*options_.startDate) : texts.startDate());
    endButton_->setText(options_.endDate ? dateText(*options_.endDate) : texts.endDate());
    startClear_->setVisible(options_.startDate.has_value());
    endClear_->setVisible(options_.endDate.has_value());
}

void DateRangeField::pick(bool start) {
    const auto [first, last] = pickerRange(options_.firstDate, options_.lastDate, QDate::currentDate());
    const std::optional<QDate> current = start ? options_.startDate : options_.endDate;
    const std::optional<QDate> picked =
        picker_ ? picker_(this, current.value_or(QDate::currentDate()), first, last) : std::nullopt;
    if (!picked) return;
    if (start && options_.onStartChanged) options_.onStartChanged(picked);
    if (!start && options_.onEndChanged) options_.onEndChanged(picked);
}

std::optional<QDate> DateRangeField::calendarPicker(QWidget* parent, QDate initial, QDate first, QDate last) {
    QDialog dialog(parent ? parent->window() : nullptr);
    auto* column = new QVBoxLayout(&dialog);
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(std::clamp(initial, first, last));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    column->addWidget(calendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return calendar->selectedDate();
}

}  // namespace hm
