#include "presentation/features/billing/detail/invoice_pdf_options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const char* const kInvoicePricingModes[3] = {"detailed", "per_area", "total_only"};

// A choice with its explaining line indented under it.
void addInvoicePdfChoice(QVBoxLayout* column, QAbstractButton* button, const QString& line, QWidget* parent) {
    column->addWidget(button);
    auto* caption = new QLabel(line, parent);
    caption->setWordWrap(true);
    caption->setContentsMargins(26, 0, 0, 4);
    styleLabel(caption, TextRole::bodySmall, hmColors(parent)[u"muted"]);
    column->addWidget(caption);
}

}  // namespace

InvoicePdfOptionsDialog::InvoicePdfOptionsDialog(const InvoicePdfOptionsSetup& setup, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("InvoicePdfOptionsDialog"));
    const AppLocalizations& texts = uiTexts();
    setWindowTitle(texts.pdfExportOptions());
    setMinimumWidth(340);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(6);
    auto* heading = new QLabel(texts.pdfExportOptions(), this);
    styleLabel(heading, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(heading);
    if (setup.drawingOffered) {
        drawing_ = new QCheckBox(texts.pdfShowDrawing(), this);
        drawing_->setObjectName(QStringLiteral("invoicePdfDrawing"));
        drawing_->setChecked(setup.drawingByDefault);
        addInvoicePdfChoice(column, drawing_, texts.pdfShowDrawingDescription(), this);
    }
    if (setup.attachmentsOffered) {
        attachments_ = new QCheckBox(texts.pdfIncludeAttachments(), this);
        attachments_->setObjectName(QStringLiteral("invoicePdfAttachments"));
        addInvoicePdfChoice(column, attachments_, texts.pdfIncludeAttachmentsDescription(), this);
    }
    if (drawing_ || attachments_) {
        auto* divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
    }
    auto* caption = new QLabel(texts.pdfPricingMode(), this);
    styleLabel(caption, TextRole::titleSmall, {}, QFont::DemiBold);
    column->addWidget(caption);
    const QString labels[3] = {texts.pdfPricingDetailed(), texts.pdfPricingPerArea(),
                               texts.pdfPricingTotalOnly()};
    const QString lines[3] = {texts.pdfPricingDetailedDescription(), texts.pdfPricingPerAreaDescription(),
                              texts.pdfPricingTotalOnlyDescription()};
    for (int index = 0; index < 3; ++index) {
        const QString mode = QString::fromLatin1(kInvoicePricingModes[index]);
        QString label = labels[index];
        if (mode == setup.companyPricingMode)
            label += QStringLiteral(" (") + texts.fontSizeDefault() + QLatin1Char(')');
        pricing_[index] = new QRadioButton(label, this);
        pricing_[index]->setObjectName(QStringLiteral("invoicePdfPricing_") + mode);
        addInvoicePdfChoice(column, pricing_[index], lines[index], this);
    }
    choosePricing(setup.pricingMode);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* generate = new QPushButton(texts.generatePdf(), this);
    generate->setObjectName(QStringLiteral("invoicePdfGenerate"));
    generate->setProperty("hmVariant", QStringLiteral("filled"));
    generate->setAutoDefault(false);
    connect(generate, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(generate);
    column->addSpacing(8);
    column->addLayout(actions);
}

void InvoicePdfOptionsDialog::choosePricing(const QString& mode) {
    for (int index = 0; index < 3; ++index)
        pricing_[index]->setChecked(mode == QLatin1String(kInvoicePricingModes[index]));
}

InvoicePdfChoices InvoicePdfOptionsDialog::choices() const {
    InvoicePdfChoices choices;
    choices.includeDrawing = drawing_ && drawing_->isChecked();
    choices.includeAttachments = attachments_ && attachments_->isChecked();
    for (int index = 0; index < 3; ++index) {
        if (pricing_[index]->isChecked())
            choices.pricingMode = QString::fromLatin1(kInvoicePricingModes[index]);
    }
    return choices;
}

QCoro::Task<std::optional<InvoicePdfChoices>> InvoicePdfOptionsDialog::ask(QWidget* context,
                                                                           InvoicePdfOptionsSetup setup) {
    QPointer<InvoicePdfOptionsDialog> dialog = new InvoicePdfOptionsDialog(setup, context);
    const int result = co_await runDialog(dialog);
    if (!dialog || result != QDialog::Accepted) co_return std::nullopt;
    co_return dialog->choices();
}

}  // namespace hm
