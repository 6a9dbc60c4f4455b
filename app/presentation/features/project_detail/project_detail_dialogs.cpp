#include "presentation/features/project_detail/project_detail_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/notes/note_format_bar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QLabel* projectDialogTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    return title;
}

}  // namespace

QCoro::Task<std::optional<QString>> askProjectText(QWidget* parent, ProjectTextQuestion question) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("ProjectTextDialog"));
    dialog->setWindowTitle(question.title);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(projectDialogTitle(question.title, dialog));
    auto* label = new QLabel(question.label, dialog);
    column->addWidget(label);
    auto* field = new QLineEdit(question.current, dialog);
    field->setPlaceholderText(question.hint);
    field->setMaxLength(question.maxLength);
    field->setMinimumWidth(360);
    column->addWidget(field);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* save = buttons->addButton(uiText(&L::save, "Save"), QDialogButtonBox::AcceptRole);
    auto answer = std::make_shared<std::optional<QString>>();
    const bool allowEmpty = question.allowEmpty;
    QObject::connect(save, &QPushButton::clicked, dialog, [dialog, field, answer, allowEmpty] {
        const QString text = field->text().trimmed();
        if (text.isEmpty() && !allowEmpty) return;
        *answer = text;
        dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    field->setFocus();
    co_await runDialog(dialog);
    co_return *answer;
}

QCoro::Task<std::optional<QString>> askProjectNotes(QWidget* parent, QString title, QString hint,
                                                    QString current) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("ProjectNotesDialog"));
    dialog->setWindowTitle(title);
    dialog->setFixedWidth(420);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(projectDialogTitle(title, dialog));
    auto* field = new QPlainTextEdit(current, dialog);
    column->addWidget(new NoteFormatBar(field, uiTexts(), dialog));
    field->setMinimumHeight(field->fontMetrics().lineSpacing() * 4 + 12);
    field->setMaximumHeight(field->fontMetrics().lineSpacing() * 8 + 12);
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field] {
        const QString text = field->toPlainText();
        if (text.size() <= 5000) return;
        QTextCursor cursor = field->textCursor();
        field->setPlainText(text.left(5000));
        cursor.setPosition(5000);
        field->setTextCursor(cursor);
    });
    column->addWidget(field);
    auto* help = new QLabel(hint, dialog);
    help->setWordWrap(true);
    styleLabel(help, TextRole::bodySmall);
    column->addWidget(help);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* save = buttons->addButton(uiText(&L::save, "Save"), QDialogButtonBox::AcceptRole);
    auto answer = std::make_shared<std::optional<QString>>();
    QObject::connect(save, &QPushButton::clicked, dialog, [dialog, field, answer] {
        *answer = field->toPlainText().trimmed();
        dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    field->setFocus();
    co_await runDialog(dialog);
    co_return *answer;
}

QCoro::Task<std::optional<QString>> askDuplicateProjectName(QWidget* parent, QString proposed) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("DuplicateProjectDialog"));
    dialog->setWindowTitle(uiText(&L::duplicateProject, "Duplicate Job"));
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(projectDialogTitle(uiText(&L::duplicateProject, "Duplicate Job"), dialog));
    column->addWidget(new QLabel(uiText(&L::duplicateProjectNameHint, "Name of the new job"), dialog));
    auto* field = new QLineEdit(proposed, dialog);
    field->setMaxLength(255);
    field->setMinimumWidth(380);
    column->addWidget(field);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* duplicate =
        buttons->addButton(uiText(&L::duplicate, "Duplicate"), QDialogButtonBox::AcceptRole);
    duplicate->setDefault(true);
    auto answer = std::make_shared<std::optional<QString>>();
    auto confirm = [dialog, field, answer] {
        *answer = field->text().trimmed();
        dialog->accept();
    };
    QObject::connect(duplicate, &QPushButton::clicked, dialog, confirm);
    QObject::connect(field, &QLineEdit::returnPressed, dialog, confirm);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    field->setFocus();
    field->selectAll();
    co_await runDialog(dialog);
    co_return *answer;
}

}  // namespace hm
