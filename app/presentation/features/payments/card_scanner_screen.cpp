#include "presentation/features/payments/card_scanner_screen.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/card_entry_formatters.h"

namespace hm {

namespace {

using L = AppLocalizations;

std::optional<QString> scannedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

AppFormField* scannerDigitsField(const QString& label, const QString& hint, int maxLength,
                                 FieldValidator validator) {
    AppFormFieldOptions options;
    options.label = label;
    options.hint = hint;
    options.validator = std::move(validator);
    options.inputFormatters = {std::make_shared<AllowedCharactersFormatter>(QStringLiteral("[0-9]")),
                               std::make_shared<LengthLimitFormatter>(maxLength)};
    auto* field = new AppFormField(std::move(options));
    field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    return field;
}

}  // namespace

CardScannerScreen::CardScannerScreen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("cardScannerScreen"));
    setWindowTitle(uiText(&L::scanCard, "Scan Card"));
    setMinimumWidth(480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new PageTitleBar(uiText(&L::scanCard, "Scan Card"), [this] { reject(); }));
    auto* body = new QWidget;
    body->setMaximumWidth(760);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    const QString invalid = QStringLiteral("Invalid");
    number_ = scannerDigitsField(QStringLiteral("Card number"), QStringLiteral("4242 4242 4242 4242"), 19,
                                 [](const QString& text) -> std::optional<QString> {
                                     QString digits = text;
                                     digits.remove(QRegularExpression(QStringLiteral("\\s")));
                                     if (digits.size() < 12 || digits.size() > 19)
                                         return QStringLiteral("Enter a valid card number");
                                     return std::nullopt;
                                 });
    number_->setObjectName(QStringLiteral("scanNumber"));
    AppFormFieldOptions nameOptions;
    nameOptions.label = QStringLiteral("Cardholder name");
    nameOptions.textCapitalization = TextCapitalization::words;
    name_ = new AppFormField(std::move(nameOptions));
    name_->setObjectName(QStringLiteral("scanName"));
    month_ = scannerDigitsField(
        QStringLiteral("MM"), {}, 2, [invalid](const QString& text) -> std::optional<QString> {
            if (text.trimmed().isEmpty()) return std::nullopt;
            bool ok = false;
            const int month = text.trimmed().toInt(&ok);
            return ok && month >= 1 && month <= 12 ? std::nullopt : std::optional<QString>(invalid);
        });
    month_->setObjectName(QStringLiteral("scanMonth"));
    year_ = scannerDigitsField(
        QStringLiteral("YYYY"), {}, 4, [invalid](const QString& text) -> std::optional<QString> {
            const int size = int(text.trimmed().size());
            return size == 0 || size == 2 || size == 4 ? std::nullopt : std::optional<QString>(invalid);
        });
    year_->setObjectName(QStringLiteral("scanYear"));
    auto* expiry = new QHBoxLayout;
    expiry->setSpacing(16);
    expiry->addWidget(month_, 1);
    expiry->addWidget(year_, 1);
    column->addWidget(number_);
    column->addWidget(name_);
    column->addLayout(expiry);
    column->addStretch(1);
    layout->addWidget(body, 1, Qt::AlignHCenter);
    SaveButtonBarOptions bar;
    bar.label = uiText(&L::done, "Done");
    bar.icon = Glyph::check;
    bar.onSave = [this] { submit(); };
    layout->addWidget(new SaveButtonBar(std::move(bar)));
}

// The typed number must not outlive the form in the widgets' memory.
CardScannerScreen::~CardScannerScreen() {
    number_->setText(QString());
}

void CardScannerScreen::submit() {
    bool valid = true;
    for (AppFormField* field : {number_, name_, month_, year_}) valid = field->validate() && valid;
    if (!valid) return;
    QString digits = number_->text();
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    result_ = CardScanResult{digits, scannedOrNone(name_->text()), scannedOrNone(month_->text()),
                             scannedOrNone(year_->text())};
    accept();
}

QCoro::Task<std::optional<CardScanResult>> CardScannerScreen::scan(QWidget* context) {
    auto* dialog = new CardScannerScreen(context);
    // runDialog deletes the form once it closes: the answer is taken as it is accepted.
    auto answer = std::make_shared<std::optional<CardScanResult>>();
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, answer] { *answer = dialog->result(); });
    co_await runDialog(dialog);
    co_return *answer;
}

}  // namespace hm
