#include "presentation/features/quotes/quote_area_name_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

using L = AppLocalizations;

namespace {

QuoteNamePromptTexts quoteAreaPromptTexts(const QString& initial) {
    QuoteNamePromptTexts texts;
    texts.title = initial.isEmpty() ? uiText(&L::newArea, "New Area") : uiText(&L::rename, "Rename");
    texts.label = uiText(&L::areaName, "Area Name");
    return texts;
}

}  // namespace

QuoteAreaNameDialog::QuoteAreaNameDialog(const QString& initial, QWidget* parent)
    : QuoteAreaNameDialog(quoteAreaPromptTexts(initial), initial, parent) {}

QuoteAreaNameDialog::QuoteAreaNameDialog(const QuoteNamePromptTexts& texts, const QString& initial,
                                         QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("QuoteAreaNameDialog"));
    setWindowTitle(texts.title);
    setMinimumWidth(380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    auto* title = new QLabel(windowTitle(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);
    if (!texts.hint.isEmpty()) {
        auto* hint = new QLabel(texts.hint, this);
        hint->setWordWrap(true);
        styleLabel(hint, TextRole::bodySmall);
        layout->addWidget(hint);
    }
    AppFormFieldOptions options;
    options.label = texts.label;
    options.textCapitalization = texts.sentences ? TextCapitalization::sentences : TextCapitalization::words;
    options.autofocus = true;
    options.onFieldSubmitted = [this](const QString&) { submit(); };
    field_ = new AppFormField(options, this);
    field_->setObjectName(QStringLiteral("areaNameField"));
    field_->setText(initial);
    if (texts.maxLength > 0) field_->lineEdit()->setMaxLength(texts.maxLength);
    layout->addWidget(field_);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save = new QPushButton(uiText(&L::save, "Save"), this);
    save->setObjectName(QStringLiteral("areaNameSave"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { submit(); });
    actions->addWidget(cancel);
    actions->addWidget(save);
    layout->addLayout(actions);
    field_->lineEdit()->setFocus();
}

void QuoteAreaNameDialog::submit() {
    const QString name = field_->text().trimmed();
    answer_ = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    accept();
}

QCoro::Task<std::optional<QString>> askQuoteAreaName(QWidget* context, QString initial) {
    QPointer<QuoteAreaNameDialog> dialog = new QuoteAreaNameDialog(initial, context);
    co_await runDialog(dialog);
    co_return dialog ? dialog->answer() : std::nullopt;
}

QCoro::Task<std::optional<QString>> askQuoteTemplateName(QWidget* context) {
    QuoteNamePromptTexts texts;
    texts.title = uiText(&L::hmTplSaveLines, "Save these lines as a template");
    texts.hint = uiText(&L::hmTplSaveHint,
                        "Name it like the job, e.g. Basement finish. Saving with the same name updates it.");
    texts.label = uiText(&L::hmTplName, "Template name");
    texts.maxLength = 100;
    texts.sentences = true;
    QPointer<QuoteAreaNameDialog> dialog = new QuoteAreaNameDialog(texts, QString(), context);
    co_await runDialog(dialog);
    co_return dialog ? dialog->answer() : std::nullopt;
}

}  // namespace hm
