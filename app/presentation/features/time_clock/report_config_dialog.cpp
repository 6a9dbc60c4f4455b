#include "presentation/features/time_clock/report_config_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>

#include "core/utils/core_texts.h"
#include "core/utils/validators.h"
#include "presentation/common/forms/time_picker_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_plain_button.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const char* const kReportWeekdays[] = {"monday", "tuesday",  "wednesday", "thursday",
                                       "friday", "saturday", "sunday"};

QLabel* reportSectionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    styleLabel(label, TextRole::labelLarge, {}, QFont::DemiBold);
    return label;
}

}  // namespace

QString ReportConfigDialog::capitalized(const QString& text) {
    if (text.isEmpty()) return text;
    return text.left(1).toUpper() + text.mid(1);
}

QTime ReportConfigDialog::sendAtTime(const QString& text) {
    const QStringList parts = text.split(u':');
    bool ok = false;
    int hour = parts.value(0).toInt(&ok);
    if (!ok || hour < 0 || hour > 23) hour = 8;
    int minute = parts.size() > 1 ? parts[1].toInt(&ok) : 0;
    if (parts.size() < 2 || !ok || minute < 0 || minute > 59) minute = 0;
    return QTime(hour, minute);
}

ReportConfigDialog::ReportConfigDialog(Initial initial, OnSave onSave, TimePicker pickTime, QWidget* parent)
    : QDialog(parent)
    , onSave_(std::move(onSave))
    , pickTime_(std::move(pickTime))
    , frequency_(initial.frequency.value_or(QStringLiteral("weekly")))
    , dayOfWeek_(initial.dayOfWeek.value_or(QStringLiteral("monday")))
    , dayOfMonth_(initial.dayOfMonth.value_or(1))
    , sendAt_(initial.sendAt.value_or(QStringLiteral("08:00")))
    , recipients_(initial.recipients) {
    setObjectName(QStringLiteral("ReportConfigDialog"));
    if (!pickTime_)
        pickTime_ = [](QWidget* parentWidget, QTime start) {
            return TimePickerField::promptWithDialog(parentWidget, start, true);
        };
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(initial.frequency ? t.editReport() : t.addReport());
    const QScreen* screen = parent ? parent->screen() : nullptr;
    setMinimumWidth(!screen || screen->availableGeometry().width() >= 600 ? 560 : 400);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);
    auto* title = new QLabel(windowTitle(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);

    column->addWidget(reportSectionLabel(t.frequency(), this));
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    const std::pair<const char*, QString> frequencies[] = {
        {"daily", t.daily()}, {"weekly", t.weekly()}, {"monthly", t.monthly()}};
    for (const auto& [key, label] : frequencies) {
        auto* segment = new QPushButton(label, this);
        segment->setObjectName(QStringLiteral("report-frequency-") + QString::fromLatin1(key));
        segment->setCheckable(true);
        segment->setProperty("key", QString::fromLatin1(key));
        stylePlainButton(
            segment,
            QStringLiteral("QPushButton { text-align: center; border: 1px solid %1; padding: 6px 14px; } "
                           "QPushButton:checked { background: %2; font-weight: 600; }")
                .arg(colors[u"line"].name(), colors[u"info-soft"].name()));
        connect(segment, &QPushButton::clicked, this,
                [this, key = QString::fromLatin1(key)] { setFrequency(key); });
        segments_.append(segment);
        segments->addWidget(segment);
    }
    segments->addStretch(1);
    column->addLayout(segments);

    weekdayRow_ = new QWidget(this);
    auto* weekdayColumn = new QVBoxLayout(weekdayRow_);
    weekdayColumn->setContentsMargins(0, 0, 0, 0);
    weekdayColumn->addWidget(reportSectionLabel(t.dayOfWeek(), weekdayRow_));
    weekday_ = new QComboBox(weekdayRow_);
    weekday_->setObjectName(QStringLiteral("reportWeekday"));
    for (const char* key : kReportWeekdays)
        weekday_->addItem(capitalized(QString::fromLatin1(key)), QString::fromLatin1(key));
    connect(weekday_, &QComboBox::activated, this,
            [this](int index) { setDayOfWeek(weekday_->itemData(index).toString()); });
    weekdayColumn->addWidget(weekday_);
    column->addWidget(weekdayRow_);

    monthDayRow_ = new QWidget(this);
    auto* monthColumn = new QVBoxLayout(monthDayRow_);
    monthColumn->setContentsMargins(0, 0, 0, 0);
    monthColumn->addWidget(reportSectionLabel(t.dayOfMonth(), monthDayRow_));
    monthDay_ = new QComboBox(monthDayRow_);
    monthDay_->setObjectName(QStringLiteral("reportMonthDay"));
    for (int day = 1; day <= 28; ++day) monthDay_->addItem(QString::number(day), day);
    connect(monthDay_, &QComboBox::activated, this,
            [this](int index) { setDayOfMonth(monthDay_->itemData(index).toInt()); });
    monthColumn->addWidget(monthDay_);
    column->addWidget(monthDayRow_);

    column->addWidget(reportSectionLabel(t.sendAt(), this));
    sendAtButton_ = new QPushButton(this);
    sendAtButton_->setObjectName(QStringLiteral("reportSendAt"));
    sendAtButton_->setIcon(glyphIcon(Glyph::schedule, 20, colors[u"muted"]));
    sendAtButton_->setLayoutDirection(Qt::RightToLeft);
    stylePlainButton(
        sendAtButton_,
        QStringLiteral("QPushButton { text-align: left; padding: 6px 10px; border: 1px solid %1; "
                       "border-radius: 8px; }")
            .arg(colors[u"line"].name()));
    connect(sendAtButton_, &QPushButton::clicked, this, [this] { pickSendAt(); });
    column->addWidget(sendAtButton_);

    column->addWidget(reportSectionLabel(t.recipients(), this));
    auto* emailRow = new QHBoxLayout;
    email_ = new QLineEdit(this);
    email_->setObjectName(QStringLiteral("reportEmail"));
    email_->setPlaceholderText(t.emailAddress());
    emailHint_ = new QLabel(this);
    emailHint_->hide();
    styleLabel(emailHint_, TextRole::bodySmall, colors[u"danger"]);
    connect(email_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::optional<QString> problem = Validators::email(CoreTextsOf(uiTexts()))(text);
        emailHint_->setText(problem.value_or(QString()));
        emailHint_->setVisible(problem.has_value());
    });
    connect(email_, &QLineEdit::returnPressed, this, [this] { addRecipient(email_->text()); });
    auto* add = new QPushButton(glyphIcon(Glyph::add, 20, QColor(Qt::white)), QString(), this);
    add->setObjectName(QStringLiteral("reportAddRecipient"));
    connect(add, &QPushButton::clicked, this, [this] { addRecipient(email_->text()); });
    emailRow->addWidget(email_, 1);
    emailRow->addWidget(add);
    column->addLayout(emailRow);
    column->addWidget(emailHint_);
    chips_ = new QWidget(this);
    auto* chipRow = new QHBoxLayout(chips_);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(6);
    column->addWidget(chips_);
    column->addStretch(1);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new QPushButton(t.cancel(), this);
    cancel_->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    save_ = new QPushButton(t.save(), this);
    save_->setObjectName(QStringLiteral("reportSave"));
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(cancel_);
    actions->addWidget(save_);
    column->addLayout(actions);
    refresh();
}

ReportConfigDialog::Values ReportConfigDialog::values() const {
    Values values{frequency_, recipients_, std::nullopt, std::nullopt, sendAt_};
    if (frequency_ == u"weekly") values.dayOfWeek = dayOfWeek_;
    if (frequency_ == u"monthly") values.dayOfMonth = dayOfMonth_;
    return values;
}

void ReportConfigDialog::setFrequency(const QString& frequency) {
    frequency_ = frequency;
    refresh();
}

void ReportConfigDialog::setDayOfWeek(const QString& key) {
    dayOfWeek_ = key.isEmpty() ? QStringLiteral("monday") : key;
    refresh();
}

void ReportConfigDialog::setDayOfMonth(qint64 day) {
    dayOfMonth_ = day < 1 ? 1 : day;
    refresh();
}

void ReportConfigDialog::pickSendAt() {
    const std::optional<QTime> picked = pickTime_(this, sendAtTime(sendAt_));
    if (!picked) return;
    sendAt_ = picked->toString(QStringLiteral("HH:mm"));
    refresh();
}

void ReportConfigDialog::addRecipient(const QString& typed) {
    const QString address = typed.trimmed();
    if (address.isEmpty() || !address.contains(u'@') || recipients_.contains(address)) return;
    recipients_.append(address);
    email_->clear();
    emailHint_->hide();
    refresh();
}

void ReportConfigDialog::removeRecipient(const QString& address) {
    recipients_.removeAll(address);
    refresh();
}

void ReportConfigDialog::refresh() {
    for (QPushButton* segment : segments_)
        segment->setChecked(segment->property("key").toString() == frequency_);
    weekdayRow_->setVisible(frequency_ == u"weekly");
    monthDayRow_->setVisible(frequency_ == u"monthly");
    weekday_->setCurrentIndex(qMax(0, weekday_->findData(dayOfWeek_)));
    monthDay_->setCurrentIndex(qMax(0, monthDay_->findData(int(dayOfMonth_))));
    sendAtButton_->setText(sendAt_);
    clearLayoutLater(chips_->layout());
    const HmColors& colors = hmColors(this);
    for (const QString& address : recipients_) {
        auto* chip = new QPushButton(glyphIcon(Glyph::close, 14, colors[u"muted"]), address, chips_);
        chip->setObjectName(QStringLiteral("report-recipient"));
        chip->setLayoutDirection(Qt::RightToLeft);
        stylePlainButton(
            chip,
            QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 12px; padding: 3px 8px; }")
                .arg(colors[u"line"].name()));
        connect(chip, &QPushButton::clicked, this, [this, address] { removeRecipient(address); });
        chips_->layout()->addWidget(chip);
    }
    static_cast<QHBoxLayout*>(chips_->layout())->addStretch(1);
    save_->setEnabled(!saving_ && !recipients_.isEmpty());
    cancel_->setEnabled(!saving_);
    save_->setText(saving_ ? QStringLiteral("…") : uiTexts().save());
}

QCoro::Task<void> ReportConfigDialog::save() {
    if (saving_ || recipients_.isEmpty()) co_return;
    QPointer<ReportConfigDialog> self(this);
    saving_ = true;
    refresh();
    // The openers report their own failures; whatever happens, the form is usable again.
    try {
        auto call = onSave_(values());
        co_await std::move(call);
    } catch (...) {
    }
    if (self) {
        saving_ = false;
        refresh();
    }
}

}  // namespace hm
