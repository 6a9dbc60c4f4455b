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

QuoteAreaNameDialog::QuoteAreaNameDialog(const QString& initial, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuoteAreaNameDialog"));
    setWindowTitle(initial.isEmpty() ? uiText(&L::newArea, "New Area") : uiText(&L::rename, "Rename"));
    setMinimumWidth(380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    auto* title = new QLabel(windowTitle(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);
    AppFormFieldOptions options;
    options.label = uiText(&L::areaName, "Area Name");
    options.textCapitalization = TextCapitalization::words;
    options.autofocus = true;
    options.onFieldSubmitted = [this](const QString&) { submit(); };
    field_ = new AppFormField(options, this);
    field_->setObjectName(QStringLiteral("areaNameField"));
    field_->setText(initial);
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

}  // namespace hm
