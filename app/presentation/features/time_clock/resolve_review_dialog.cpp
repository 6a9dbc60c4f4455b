#include "presentation/features/time_clock/resolve_review_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace office = time_clock_office_rules;

ResolveReviewDialog::ResolveReviewDialog(Setup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("ResolveReviewDialog"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(t.reviewEntry());
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    const TimeEntry& entry = setup_.entry;
    if (entry.user) {
        auto* who = new QHBoxLayout;
        who->addWidget(new UserAvatar(entry.user->avatar.value_or(QString()), entry.user->name, 16, this));
        auto* texts = new QVBoxLayout;
        auto* name = new QLabel(entry.user->name, this);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::titleSmall);
        const QDateTime in = office::wallClockOf(entry.checkInAt, setup_.userZone);
        auto* when = new QLabel(QLocale(setup_.localeTag)
                                    .toString(in, setup_.twelveHour ? QStringLiteral("MMM d, h:mm AP")
                                                                    : QStringLiteral("MMM d, HH:mm")),
                                this);
        styleLabel(when, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(name);
        texts->addWidget(when);
        who->addLayout(texts, 1);
        column->addLayout(who);
    }
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    auto* reasonCaption = new QLabel(t.reviewReason(), this);
    styleLabel(reasonCaption, TextRole::labelSmall, colors[u"muted"]);
    column->addWidget(reasonCaption);
    auto* reason = new QLabel(entry.reviewReason.value_or(QStringLiteral("—")), this);
    reason->setTextFormat(Qt::PlainText);
    reason->setWordWrap(true);
    reason->setStyleSheet(
        QStringLiteral("background: rgba(255,152,0,20); border-radius: 6px; padding: 10px;"));
    column->addWidget(reason);
    correct_ = new QCheckBox(t.correctTime(), this);
    connect(correct_, &QCheckBox::toggled, this, [this] { rebuild(); });
    column->addWidget(correct_);
    fields_ = new QWidget(this);
    fieldColumn_ = new QVBoxLayout(fields_);
    fieldColumn_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(fields_);
    notes_ = new QLineEdit(this);
    notes_->setObjectName(QStringLiteral("resolveNotes"));
    notes_->setPlaceholderText(t.adminNotes());
    column->addWidget(notes_);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    reject_ = new QPushButton(t.rejectReview(), this);
    reject_->setObjectName(QStringLiteral("resolveReject"));
    reject_->setProperty("hmVariant", QStringLiteral("textDanger"));
    connect(reject_, &QPushButton::clicked, this, [this] { finish(QStringLiteral("reject")); });
    approve_ = new QPushButton(t.approveReview(), this);
    approve_->setObjectName(QStringLiteral("resolveApprove"));
    connect(approve_, &QPushButton::clicked, this, [this] { finish(QStringLiteral("approve")); });
    actions->addWidget(cancel);
    actions->addWidget(reject_);
    actions->addWidget(approve_);
    column->addLayout(actions);
    rebuild();
}

QList<DateTimePickerField*> ResolveReviewDialog::pickers() const {
    QList<DateTimePickerField*> shown;
    for (const QPointer<DateTimePickerField>& field : pickers_)
        if (field) shown.append(field);
    return shown;
}

void ResolveReviewDialog::rebuild() {
    const AppLocalizations& t = uiTexts();
    const TimeEntry& entry = setup_.entry;
    clearLayoutLater(fieldColumn_);
    pickers_.clear();
    const bool ticked = correct_->isChecked();
    fields_->setVisible(ticked);
    if (ticked) {
        const QDateTime in = office::wallClockOf(entry.checkInAt, setup_.userZone);
        const QDateTime out = entry.checkOutAt ? office::wallClockOf(*entry.checkOutAt, setup_.userZone) : in;
        const auto field = [&](const QString& label, const QDateTime& start,
                               std::optional<QDateTime>* target) {
            DateTimePickerField::Options options;
            options.label = label;
            options.initial = target->value_or(start);
            options.hourSkeleton = setup_.hourSkeleton;
            options.localeTag = setup_.localeTag;
            options.picker = setup_.picker;
            options.onChanged = [this, target](const QDateTime& value) {
                *target = value;
                rebuild();
            };
            auto* picker = new DateTimePickerField(std::move(options), fields_);
            pickers_.append(picker);
            fieldColumn_->addWidget(picker);
        };
        field(t.clockIn(), in, &pickedIn_);
        field(t.clockOut(), out, &pickedOut_);
    }
    // The same check as the review queue's, read in the zone the fields show.
    const office::ReviewChoice shown{ticked, pickedIn_, pickedOut_, QString()};
    approve_->setEnabled(!office::reviewTimesOutOfOrder(shown, entry, setup_.userZone));
}

void ResolveReviewDialog::finish(const QString& action) {
    Decision decision{action, std::nullopt, std::nullopt, std::nullopt};
    // Only what the reviewer sees when deciding is sent: times hidden by unticking the box are not.
    if (correct_->isChecked()) {
        decision.checkIn = pickedIn_;
        decision.checkOut = pickedOut_;
    }
    if (!notes_->text().isEmpty()) decision.notes = notes_->text();
    decision_ = decision;
    accept();
}

}  // namespace hm
