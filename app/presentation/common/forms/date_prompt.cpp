#include "presentation/common/forms/date_prompt.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

DatePrompt& datePromptOverride() {
    static DatePrompt prompt;
    return prompt;
}

}  // namespace

void setDatePrompt(DatePrompt prompt) {
    datePromptOverride() = std::move(prompt);
}

QCoro::Task<std::optional<QDate>> pickCalendarDate(QWidget* context, QDate initial, QDate first, QDate last) {
    if (datePromptOverride()) co_return datePromptOverride()(context, initial, first, last);
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("calendarDatePrompt"));
    dialog->setWindowTitle(uiText(&AppLocalizations::selectDate, "Select date"));
    auto* column = new QVBoxLayout(dialog);
    auto* picker = new QCalendarWidget(dialog);
    picker->setLocale(QLocale(uiTexts().locale().tag()));
    picker->setFirstDayOfWeek(Qt::Monday);
    picker->setDateRange(first, last);
    picker->setSelectedDate(std::clamp(initial, first, last));
    column->addWidget(picker);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(picker, &QCalendarWidget::activated, dialog, &QDialog::accept);
    column->addWidget(buttons);
    auto picked = std::make_shared<QDate>();
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [picked, picker] { *picked = picker->selectedDate(); });
    auto shown = runDialog(dialog);
    const int outcome = co_await std::move(shown);
    if (outcome != QDialog::Accepted) co_return std::nullopt;
    co_return *picked;
}

}  // namespace hm
