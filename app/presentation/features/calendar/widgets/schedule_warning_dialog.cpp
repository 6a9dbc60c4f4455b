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
    column->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("scheduleWarningIcon"));
    icon->setPixmap(glyphPixmap(Glyph::warningAmber, 36, QColor::fromRgb(0xFF9800)));
    icon->setAlignment(Qt::AlignHCenter);
    column->addWidget(icon);
    auto* title = new QLabel(uiText(&L::scheduleWarning, "Schedule Warning"), this);
    title->setAlignment(Qt::AlignHCenter);
    styleLabel(title, TextRole::titleMedium);
    column->addWidget(title);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    for (const QString& warning : warnings) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        auto* bullet = new QLabel(QStringLiteral("\u2022 "), this);
        bullet->setStyleSheet(QStringLiteral("font-weight: 700;"));
        line->addWidget(bullet, 0, Qt::AlignTop);
        auto* text = new QLabel(warning, this);
        text->setObjectName(QStringLiteral("scheduleWarningLine"));
        text->setTextFormat(Qt::PlainText);  // the backend's text, never markup
        text->setWordWrap(true);
        styleLabel(text, TextRole::bodyMedium);
        line->addWidget(text, 1);
        lines->addLayout(line);
    }
    column->addLayout(lines);
    column->addSpacing(12 - column->spacing());
    auto* question = new QLabel(uiText(&L::scheduleWarningConfirm, "Do you want to schedule anyway?"), this);
    question->setWordWrap(true);
    styleLabel(question, TextRole::bodyMedium);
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

QCoro::Task<bool> showScheduleWarningDialog(QWidget* context, QStringList warnings) {
    auto question = ScheduleWarningDialog::show(context, std::move(warnings));
    co_return co_await std::move(question);
}

}  // namespace hm
