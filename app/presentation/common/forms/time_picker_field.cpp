#include "presentation/common/forms/time_picker_field.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "presentation/common/forms/input_box.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

TimePickerField::TimePickerField(TimePickerFieldOptions options, QWidget* parent)
    : FieldFrame(parent), options_(std::move(options)), box_(new InputBox) {
    setObjectName(QStringLiteral("TimePickerField"));
    setLabel(options_.label);
    setHelperText(options_.caption);
    box_->setDense(true);
    box_->setTrailingGlyph(Glyph::schedule);
    auto* text = new QLabel(displayText());
    text->setObjectName(QStringLiteral("TimePickerText"));
    text->setTextFormat(Qt::PlainText);
    styleLabel(text, TextRole::bodyLarge, options_.value ? hmColors(this)[u"ink"] : hmColors(this)[u"muted"]);
    box_->setContent(text);
    box_->setClearable(options_.clearable && options_.value.has_value());
    connect(box_, &InputBox::clicked, this, &TimePickerField::pick);
    connect(box_, &InputBox::cleared, this, [this] {
        if (options_.onChanged) options_.onChanged(std::nullopt);
    });
    setBox(box_);
}

QString TimePickerField::displayText() const {
    return displayFormat(options_.value, options_.use12Hour);
}

std::optional<QTime> TimePickerField::parse(const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 2) return std::nullopt;
    bool ok = false;
    int hour = parts[0].toInt(&ok);
    if (!ok) hour = 0;
    int minute = parts[1].toInt(&ok);
    if (!ok) minute = 0;
    const QTime time(hour, minute);
    // Numbers outside the clock ("25:70") are no time either.
    if (!time.isValid()) return std::nullopt;
    return time;
}

QString TimePickerField::displayFormat(const std::optional<QString>& value, bool use12Hour) {
    if (!value) return uiTexts().notSet();
    const std::optional<QTime> time = parse(*value);
    if (!time) return *value;
    const QLocale locale;
    return locale.toString(*time, use12Hour ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm"));
}

QString TimePickerField::storageFormat(QTime time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QChar(u'0'))
        .arg(time.minute(), 2, 10, QChar(u'0'));
}

std::optional<QTime> TimePickerField::promptWithDialog(QWidget* parent, QTime initial, bool use24Hour) {
    QDialog dialog(parent);
    dialog.setWindowTitle(uiTexts().selectTime());
    auto* column = new QVBoxLayout(&dialog);
    auto* editor = new QTimeEdit(initial, &dialog);
    editor->setDisplayFormat(use24Hour ? QStringLiteral("HH:mm") : QStringLiteral("h:mm AP"));
    QFont font = editor->font();
    font.setPixelSize(28);
    editor->setFont(font);
    column->addWidget(editor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return editor->time();
}

void TimePickerField::pick() {
    const QTime initial = parse(options_.value.value_or(QString())).value_or(QTime(8, 0));
    const TimePrompt prompt =
        options_.prompt ? options_.prompt : TimePrompt(&TimePickerField::promptWithDialog);
    const std::optional<QTime> chosen = prompt(this, initial, !options_.use12Hour);
    if (chosen && options_.onChanged) options_.onChanged(storageFormat(*chosen));
}

}  // namespace hm
