#include "presentation/features/time_clock/review_approve_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/utils/date_format_context.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace office = time_clock_office_rules;

ReviewApproveDialog::ReviewApproveDialog(Setup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("ReviewApproveDialog"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(t.reviewEntry());
    setMinimumWidth(440);
    choice_.adjusting = setup_.startAdjusting || !setup_.entry.checkOutAt;
    choice_.breakText = QString::number(setup_.entry.breakMinutes.value_or(0));

    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->setSpacing(10);
    const auto original = [&](const QString& caption, const DateTime& instant) {
        const QDateTime there = office::wallClockOf(instant, setup_.companyZone);
        auto* label = new QLabel(caption, body);
        styleLabel(label, TextRole::bodySmall, colors[u"muted"]);
        auto* value =
            new QLabel(date_text::withSkeleton(there, setup_.localeTag, QStringLiteral("yMMMd")) + u' ' +
                           date_text::withSkeleton(there, setup_.localeTag, setup_.hourSkeleton),
                       body);
        styleLabel(value, TextRole::bodyMedium, {}, QFont::DemiBold);
        column->addWidget(label);
        column->addWidget(value);
    };
    original(t.originalCheckIn(), setup_.entry.checkInAt);
    if (setup_.entry.checkOutAt) original(t.originalCheckOut(), *setup_.entry.checkOutAt);

    adjust_ = new QCheckBox(t.adjustTimes(), body);
    adjust_->setChecked(choice_.adjusting);
    connect(adjust_, &QCheckBox::toggled, this, [this](bool on) {
        choice_.adjusting = on;
        rebuild();
    });
    column->addWidget(adjust_);
    corrections_ = new QWidget(body);
    correctionColumn_ = new QVBoxLayout(corrections_);
    correctionColumn_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(corrections_);

    auto* breakCaption = new QLabel(t.breakTime(), body);
    styleLabel(breakCaption, TextRole::labelMedium, colors[u"muted"]);
    break_ = new QLineEdit(choice_.breakText, body);
    break_->setObjectName(QStringLiteral("reviewBreakMinutes"));
    break_->setValidator(new QIntValidator(0, 100000, break_));
    break_->setPlaceholderText(QStringLiteral("min"));
    connect(break_, &QLineEdit::textChanged, this, [this](const QString& text) {
        choice_.breakText = text;
        rebuild();
    });
    preview_ = new QLabel(body);
    preview_->setObjectName(QStringLiteral("reviewWorkedPreview"));
    preview_->setWordWrap(true);
    auto* breakBlock = new QWidget(body);
    breakBlock->setObjectName(QStringLiteral("reviewBreakBlock"));
    auto* breakColumn = new QVBoxLayout(breakBlock);
    breakColumn->setContentsMargins(0, 0, 0, 0);
    breakColumn->addWidget(breakCaption);
    breakColumn->addWidget(break_);
    breakColumn->addWidget(preview_);
    column->addWidget(breakBlock);

    auto* noteCaption = new QLabel(t.adminNotes(), body);
    styleLabel(noteCaption, TextRole::labelMedium, colors[u"muted"]);
    note_ = new QPlainTextEdit(body);
    note_->setObjectName(QStringLiteral("reviewNote"));
    note_->setFixedHeight(72);
    column->addWidget(noteCaption);
    column->addWidget(note_);
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    confirm_ = new QPushButton(this);
    confirm_->setObjectName(QStringLiteral("reviewConfirm"));
    confirm_->setIcon(glyphIcon(Glyph::check, 18, QColor(Qt::white)));
    connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(confirm_);
    outer->addLayout(actions);
    rebuild();
    resize(480, 620);
}

QString ReviewApproveDialog::note() const {
    return note_->toPlainText().trimmed();
}

QString ReviewApproveDialog::previewText() const {
    return preview_->text();
}

QList<DateTimePickerField*> ReviewApproveDialog::pickers() const {
    QList<DateTimePickerField*> shown;
    for (const QPointer<DateTimePickerField>& field : pickers_)
        if (field) shown.append(field);
    return shown;
}

void ReviewApproveDialog::rebuild() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const TimeEntry& entry = setup_.entry;
    clearLayoutLater(correctionColumn_);
    pickers_.clear();
    alsoCheckIn_ = nullptr;
    corrections_->setVisible(choice_.adjusting);
    findChild<QWidget*>(QStringLiteral("reviewBreakBlock"))->setVisible(choice_.adjusting);
    if (choice_.adjusting) {
        const QDateTime recordedIn = office::wallClockOf(entry.checkInAt, setup_.companyZone);
        const QDateTime recordedOut =
            entry.checkOutAt ? office::wallClockOf(*entry.checkOutAt, setup_.companyZone) : recordedIn;
        const auto picker = [&](const QString& label, const std::optional<QDateTime>& picked,
                                const QDateTime& start, std::optional<QDateTime>* target) {
            DateTimePickerField::Options options;
            options.label = label;
            options.initial = picked.value_or(start);
            options.hourSkeleton = setup_.hourSkeleton;
            options.localeTag = setup_.localeTag;
            options.companyZone = setup_.companyZone;
            options.picker = setup_.picker;
            options.onChanged = [this, target](const QDateTime& value) {
                *target = value;
                rebuild();
            };
            auto* field = new DateTimePickerField(std::move(options), corrections_);
            field->setObjectName(label);
            pickers_.append(field);
            correctionColumn_->addWidget(field);
        };
        if (!entry.checkOutAt) {
            auto* warning = new QLabel(t.clockOutMissing(), corrections_);
            warning->setWordWrap(true);
            styleLabel(warning, TextRole::bodySmall, colors[u"danger"]);
            correctionColumn_->addWidget(warning);
            picker(t.correctedCheckOut(), choice_.pickedCheckOut, recordedOut, &choice_.pickedCheckOut);
            if (!alsoAdjustCheckIn_) {
                alsoCheckIn_ = new QPushButton(glyphIcon(Glyph::edit, 16, colors[u"primary"]),
                                               t.alsoAdjustCheckIn(), corrections_);
                alsoCheckIn_->setProperty("hmVariant", QStringLiteral("text"));
                connect(alsoCheckIn_, &QPushButton::clicked, this, [this] {
                    alsoAdjustCheckIn_ = true;
                    rebuild();
                });
                correctionColumn_->addWidget(alsoCheckIn_, 0, Qt::AlignLeft);
            } else {
                picker(t.correctedCheckIn(), choice_.pickedCheckIn, recordedIn, &choice_.pickedCheckIn);
            }
        } else {
            picker(t.correctedCheckIn(), choice_.pickedCheckIn, recordedIn, &choice_.pickedCheckIn);
            picker(t.correctedCheckOut(), choice_.pickedCheckOut, recordedOut, &choice_.pickedCheckOut);
        }
    }
    const std::optional<qint64> worked = office::reviewedWorkedMinutes(choice_, entry, setup_.companyZone);
    const qint64 breaks = office::reviewBreakMinutes(choice_.breakText, entry);
    if (!worked) {
        preview_->clear();
    } else if (*worked < 1) {
        preview_->setText(t.invalidTimeRange());
        styleLabel(preview_, TextRole::bodyMedium, colors[u"danger"], QFont::DemiBold);
    } else {
        QString text = t.workedTime() + QStringLiteral(": ") + time_clock_rules::hoursMinutesText(*worked);
        if (breaks >= 1)
            text += QStringLiteral(" (") + t.breakTime() + QStringLiteral(": ") +
                    time_clock_rules::hoursMinutesText(breaks) + u')';
        preview_->setText(text);
        styleLabel(preview_, TextRole::bodyMedium, colors[u"primary"], QFont::DemiBold);
    }
    preview_->setVisible(worked.has_value());
    confirm_->setText(choice_.adjusting ? t.approveAndCorrect() : t.approveReview());
    confirm_->setEnabled(!office::reviewTimesOutOfOrder(choice_, entry, setup_.companyZone));
}

}  // namespace hm
