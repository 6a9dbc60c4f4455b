#include "presentation/features/project_files/folder_name_dialog.h"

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

FolderNameDialog::FolderNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FolderNameDialog"));
    setWindowTitle(uiText(&L::createFolder, "Create folder"));
    setMinimumWidth(400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    auto* title = new QLabel(windowTitle());
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);
    AppFormFieldOptions options;
    options.label = uiText(&L::folderName, "Folder name");
    options.textCapitalization = TextCapitalization::words;
    options.textInputAction = TextInputAction::done;
    options.autofocus = true;
    options.onFieldSubmitted = [this](const QString&) { submit(); };
    field_ = new AppFormField(options);
    field_->setObjectName(QStringLiteral("folderNameField"));
    layout->addWidget(field_);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"));
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* create = new QPushButton(uiText(&L::create, "Create"));
    create->setObjectName(QStringLiteral("createFolderButton"));
    create->setAutoDefault(false);
    connect(create, &QPushButton::clicked, this, [this] { submit(); });
    actions->addWidget(cancel);
    actions->addWidget(create);
    layout->addLayout(actions);
    field_->lineEdit()->setFocus();
}

void FolderNameDialog::submit() {
    answer_ = field_->text().trimmed();
    accept();
}

QCoro::Task<std::optional<QString>> FolderNameDialog::ask(QWidget* context) {
    QPointer<FolderNameDialog> dialog = new FolderNameDialog(context);
    co_await runDialog(dialog);
    co_return dialog ? dialog->answer() : std::nullopt;
}

}  // namespace hm
