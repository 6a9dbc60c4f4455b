#include "presentation/features/calendar/widgets/schedule_warning_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

ScheduleWarningDialog::Prompt& scheduleWarningPrompt() {
    static ScheduleWarningDialog::Prompt prompt;
    return prompt;
}

}  // namespace

ScheduleWarningDialog::ScheduleWarningDialog(const QStringList& warnings, QWidget* parent) : QDialog(parent) {
    using L = AppLocalizations;
    setObjectName(QStringLiteral("scheduleWarningDialog"));
    setWindowTitle(uiText(&L::scheduleWarning, "Schedule Warning"));
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::warningAmber, 24, QColor::fromRgb(HmFixed::kWarning)));
    auto* title = new QLabel(uiText(&L::scheduleWarning, "Schedule Warning"), this);
    styleLabel(title, TextRole::titleMedium);
    head->addWidget(icon);
    head->addWidget(title, 1);
    column->addLayout(head);
    for (const QString& warning : warnings) {
        auto* line = new QLabel(QStringLiteral("\u2022 ") + warning, this);
        line->setTextFormat(Qt::PlainText);  // the backend's text, never markup
        line->setWordWrap(true);
        styleLabel(line, TextRole::bodyMedium);
        column->addWidget(line);
    }
    auto* question = new QLabel(uiText(&L::scheduleWarningConfirm, "Do you want to schedule anyway?"), this);
    question->setWordWrap(true);
    styleLabel(question, TextRole::bodyMedium, hmColors(this)[u"muted"]);
    column->addWidget(question);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    auto* anyway = new QPushButton(uiText(&L::scheduleAnyway, "Schedule Anyway"), this);
    anyway->setDefault(true);
    anyway->setObjectName(QStringLiteral("primaryButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(anyway, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(anyway);
    column->addLayout(buttons);
}

QCoro::Task<bool> ScheduleWarningDialog::show(QWidget* context, QStringList warnings) {
    if (scheduleWarningPrompt()) {
        auto answer = scheduleWarningPrompt()(context, warnings);
        co_return co_await std::move(answer);
    }
    auto dialog = runDialog(new ScheduleWarningDialog(warnings, context));
    const int result = co_await std::move(dialog);
    co_return result == QDialog::Accepted;
}

void ScheduleWarningDialog::setPrompt(Prompt prompt) {
    scheduleWarningPrompt() = std::move(prompt);
}

}  // namespace hm
