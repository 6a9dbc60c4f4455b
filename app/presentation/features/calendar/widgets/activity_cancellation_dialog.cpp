#include "presentation/features/calendar/widgets/activity_cancellation_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <memory>

#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ActivityCancellationDialog::ActivityCancellationDialog(QWidget* parent) : QDialog(parent) {
    using L = AppLocalizations;
    setObjectName(QStringLiteral("activityCancellationDialog"));
    setWindowTitle(uiText(&L::cancel, "Cancel"));
    setMinimumWidth(400);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(8);
    auto* title = new QLabel(uiText(&L::cancel, "Cancel"), this);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    auto* labelRow = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::cancelIcon, 20, hmColors(this)[u"muted"]));
    auto* label = new QLabel(uiText(&L::cancellationReason, "Cancellation reason"), this);
    styleLabel(label, TextRole::labelLarge);
    labelRow->addWidget(icon);
    labelRow->addWidget(label, 1);
    column->addLayout(labelRow);
    field_ = new QPlainTextEdit(this);
    field_->setObjectName(QStringLiteral("cancellationReasonField"));
    field_->setPlaceholderText(uiText(&L::cancellationReasonHint, "Optional short reason"));
    field_->setTabChangesFocus(true);
    // Three lines of text.
    field_->setFixedHeight(field_->fontMetrics().lineSpacing() * 3 + 16);
    column->addWidget(field_);
    counter_ = new QLabel(this);
    counter_->setAlignment(Qt::AlignRight);
    styleLabel(counter_, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(counter_);
    connect(field_, &QPlainTextEdit::textChanged, this, &ActivityCancellationDialog::keepWithinLimit);
    keepWithinLimit();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* back = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    back->setObjectName(QStringLiteral("cancellationBackButton"));
    back->setProperty("hmVariant", QStringLiteral("text"));
    auto* confirm = new QPushButton(uiText(&L::yesCancel, "Yes, cancel"), this);
    confirm->setObjectName(QStringLiteral("cancellationConfirmButton"));
    buttons->addWidget(back);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    field_->setFocus();
}

QString ActivityCancellationDialog::reason() const {
    return field_->toPlainText().trimmed();
}

void ActivityCancellationDialog::keepWithinLimit() {
    const QString text = field_->toPlainText();
    if (text.size() > kMaxReasonLength) {
        // Typing or pasting past the limit keeps the first 280 characters.
        const QSignalBlocker blocker(field_);
        field_->setPlainText(text.left(kMaxReasonLength));
        field_->moveCursor(QTextCursor::End);
    }
    counter_->setText(QStringLiteral("%1/%2")
                          .arg(std::min<qsizetype>(text.size(), kMaxReasonLength))
                          .arg(kMaxReasonLength));
}

QCoro::Task<std::optional<QString>> showActivityCancellationDialog(QWidget* context) {
    auto* dialog = new ActivityCancellationDialog(context ? context->window() : nullptr);
    auto typed = std::make_shared<QString>();
    QObject::connect(dialog, &QDialog::accepted, dialog, [typed, dialog] { *typed = dialog->reason(); });
    auto shown = runDialog(dialog);
    const int outcome = co_await std::move(shown);
    if (outcome != QDialog::Accepted) co_return std::nullopt;
    co_return *typed;
}

}  // namespace hm
