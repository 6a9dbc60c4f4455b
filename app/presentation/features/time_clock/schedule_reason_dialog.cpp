#include "presentation/features/time_clock/schedule_reason_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kScheduleOrange = QColor::fromRgba(0xFFFF9800);

QStringList scheduleReasonChips(const AppLocalizations& t, bool isLate) {
    if (isLate)
        return {t.reasonTraffic(),   t.reasonForgotToClock(),  t.reasonClientMeeting(),
                t.reasonEmergency(), t.reasonTechnicalIssue(), t.overtime(),
                t.accountTypeOther()};
    return {t.reasonArrivedEarly(),  t.reasonTaskCompletedEarly(), t.reasonMeetingMoved(),
            t.reasonReleasedEarly(), t.reasonEmergency(),          t.accountTypeOther()};
}

}  // namespace

ScheduleReasonDialog::ScheduleReasonDialog(const QString& actionLabel, const QString& expectedTime,
                                           bool isLate, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ScheduleReasonDialog"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(t.offScheduleReasonTitle());
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(10);

    column->addWidget(tintedGlyphCircle(Glyph::schedule, kScheduleOrange, 56, this), 0, Qt::AlignHCenter);
    auto* title = new QLabel(t.offScheduleReasonTitle(), this);
    title->setAlignment(Qt::AlignCenter);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    auto* message = new QLabel(t.offScheduleReasonMessage(actionLabel, expectedTime), this);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    styleLabel(message, TextRole::bodyMedium, colors[u"muted"]);
    column->addWidget(message);
    auto* chipsLabel = new QLabel(t.predefinedReasonsLabel(), this);
    styleLabel(chipsLabel, TextRole::labelMedium, colors[u"muted"]);
    column->addWidget(chipsLabel);

    auto* chipsBox = new QWidget(this);
    auto* chips = new WrapLayout(chipsBox, 4, 4);
    for (const QString& text : scheduleReasonChips(t, isLate)) {
        auto* chip = new QPushButton(text, chipsBox);
        chip->setCheckable(true);
        chip->setObjectName(QStringLiteral("reasonChip"));
        chip->setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; padding: 4px 10px; }"
                           "QPushButton:checked { background: %2; }")
                .arg(colors[u"line"].name(), colors[u"warning-soft"].name()));
        connect(chip, &QPushButton::clicked, this, [this, chip] { pickChip(chip); });
        chips->addWidget(chip);
        chips_.append(chip);
    }
    column->addWidget(chipsBox);

    field_ = new QPlainTextEdit(this);
    field_->setObjectName(QStringLiteral("scheduleReasonField"));
    field_->setPlaceholderText(t.reasonHint());
    field_->setFixedHeight(QFontMetrics(field_->font()).lineSpacing() * 3 + 16);
    connect(field_, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
    column->addWidget(field_);
    error_ = new QLabel(t.reasonRequired(), this);
    styleLabel(error_, TextRole::bodySmall, colors[u"danger"]);
    error_->hide();
    column->addWidget(error_);
    review_ = new QCheckBox(t.requestReviewCheckbox(), this);
    review_->setObjectName(QStringLiteral("requestReviewBox"));
    connect(review_, &QCheckBox::toggled, this, [this](bool on) { reviewToggled(on); });
    column->addWidget(review_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(t.cancel(), this);
    cancel->setObjectName(QStringLiteral("scheduleReasonCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* ok = new QPushButton(t.confirm(), this);
    ok->setObjectName(QStringLiteral("scheduleReasonConfirm"));
    ok->setMinimumHeight(40);
    stylePunchButton(ok, kScheduleOrange, true);
    connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    column->addLayout(buttons);
    field_->setFocus();
}

QCoro::Task<std::optional<ScheduleReason>> ScheduleReasonDialog::ask(QWidget* context, QString actionLabel,
                                                                     QString expectedTime, bool isLate) {
    if (!context) co_return std::nullopt;
    auto* dialog = new ScheduleReasonDialog(actionLabel, expectedTime, isLate, context);
    std::optional<ScheduleReason> answer;
    connect(dialog, &QDialog::accepted, dialog, [&answer, dialog] { answer = dialog->answer(); });
    const int code = co_await runDialog(dialog);
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return answer;
}

ScheduleReason ScheduleReasonDialog::answer() const {
    return {field_->toPlainText().trimmed(), review_->isChecked()};
}

void ScheduleReasonDialog::pickChip(QPushButton* chip) {
    picked_ = chip;
    for (QPushButton* other : chips_) other->setChecked(other == chip);
    QSignalBlocker block(field_);
    field_->setPlainText(chip->text());
    field_->moveCursor(QTextCursor::End);
    error_->hide();
}

void ScheduleReasonDialog::textEdited() {
    if (picked_ && field_->toPlainText() != picked_->text()) {
        picked_->setChecked(false);
        picked_ = nullptr;
    }
}

void ScheduleReasonDialog::reviewToggled(bool on) {
    field_->setPlaceholderText(on ? uiTexts().requestReviewHint() : uiTexts().reasonHint());
}

void ScheduleReasonDialog::confirm() {
    if (field_->toPlainText().trimmed().isEmpty()) {
        error_->show();
        return;
    }
    accept();
}

void ScheduleReasonDialog::keyPressEvent(QKeyEvent* event) {
    // Only Cancel leaves without a reason; Escape would read as a choice the worker did not make.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace hm
