// The cards of InvoiceEditorScreen: client and job, dates and PO number, lines, tax and discount, totals,
// notes and terms, attachments.
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/models/project/project.h"
#include "data/models/project/project_extensions.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/qb_discrepancy_notice.h"
#include "presentation/common/selectors/bill_to_selector_field.h"
#include "presentation/common/selectors/client_choice.h"
#include "presentation/common/selectors/client_selector_field.h"
#include "presentation/common/selectors/project_selector_field.h"
#include "presentation/common/selectors/project_selector_source.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/invoice_detail_cards.h"
#include "presentation/features/billing/editor/invoice_attachments_section.h"
#include "presentation/features/billing/editor/invoice_editor_l10n.h"
#include "presentation/features/billing/editor/invoice_editor_model.h"
#include "presentation/features/billing/editor/invoice_editor_screen.h"
#include "presentation/features/billing/editor/invoice_line_row.h"
#include "presentation/features/billing/editor/invoice_tax_section.h"
#include "presentation/features/project_form/account_contacts_picker.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kInvoiceFormMaxWidth = 760;

}  // namespace

QWidget* InvoiceEditorScreen::buildBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("invoiceEditorBody"));
    auto* outer = new QHBoxLayout(body);
    outer->setContentsMargins(16, 16, 16, 32);
    auto* form = new QWidget(body);
    form->setMaximumWidth(kInvoiceFormMaxWidth);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    outer->addStretch(1);
    outer->addWidget(form, 100);
    outer->addStretch(1);
    if (busy_) {
        auto* loading = new AppLoader(40, {}, {}, form);
        loading->setObjectName(QStringLiteral("invoiceEditorLoading"));
        column->addStretch(1);
        column->addWidget(loading, 0, Qt::AlignCenter);
        column->addStretch(1);
        return body;
    }
    // Differences with QuickBooks are worth seeing before the job is invoiced again.
    if (model_->projectId)
        column->addWidget(new QbDiscrepancyNotice(container_, *model_->projectId, moneyShown()));
    column->addWidget(buildBasicCard());
    column->addWidget(buildDetailsCard());
    column->addWidget(buildLinesCard());
    if (moneyShown()) column->addWidget(buildTaxCard());
    column->addWidget(buildTotalsCard());
    column->addWidget(buildNotesCard());
    column->addWidget(buildAttachmentsCard());
    column->addStretch(1);
    return body;
}

QWidget* InvoiceEditorScreen::buildBasicCard() {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    ClientSelectorOptions client;
    client.selectedClientId = model_->clientId;
    client.selectedClientName = model_->clientName;
    client.isRequired = true;
    client.enabled = !model_->jobFromRoute();
    client.helperText = texts.invoiceClientHelper();
    client.onChanged = [this](const std::optional<ClientChoice>& choice) {
        QMetaObject::invokeMethod(
            this,
            [this, choice] {
                chooseClient(choice ? std::optional(choice->id) : std::nullopt,
                             choice ? std::optional(choice->name) : std::nullopt);
            },
            Qt::QueuedConnection);
    };
    auto* clientField = new ClientSelectorField(client, clientSelectorSource(container_), content);
    clientField->setObjectName(QStringLiteral("invoiceClientField"));
    column->addWidget(clientField);
    if (showErrors_ && !model_->clientId) {
        auto* error = new QLabel(texts.pleaseSelectClient(), content);
        error->setObjectName(QStringLiteral("invoiceClientError"));
        styleLabel(error, TextRole::bodySmall, hmColors(this)[u"danger"]);
        column->addWidget(error);
    }
    if (model_->billToShown) {
        BillToSelectorOptions billTo;
        billTo.billToType = model_->billToType;
        billTo.clientName = model_->clientName;
        billTo.accountName = model_->billToAccountName;
        billTo.inCard = true;
        billTo.onChanged = [this](const QString& type) {
            QMetaObject::invokeMethod(
                this, [this, type] { chooseBillTo(type); }, Qt::QueuedConnection);
        };
        auto* field = new BillToSelectorField(billTo, content);
        field->setObjectName(QStringLiteral("invoiceBillToField"));
        column->addWidget(field);
    }
    if (model_->clientId) {
        if (model_->jobFromRoute()) {
            AppFormFieldOptions job;
            job.label = texts.requisitionProject();
            job.helperText = texts.invoiceProjectHelper();
            job.prefixIcon = char16_t(0xe2c7);  // folder
            job.enabled = false;
            auto* field = new AppFormField(job, content);
            field->setObjectName(QStringLiteral("invoiceJobReadOnly"));
            field->setText(model_->projectName.value_or(QString()));
            column->addWidget(field);
        } else {
            ProjectSelectorOptions job;
            job.projectId = model_->projectId;
            job.projectName = model_->projectName;
            job.helperText = texts.invoiceProjectHelper();
            job.clientId = model_->clientId;
            job.onChanged = [this](const std::optional<Project>& chosen) {
                QMetaObject::invokeMethod(
                    this,
                    [this, chosen] {
                        userChose_ = true;
                        model_->chooseProject(chosen ? std::optional(chosen->id) : std::nullopt,
                                              chosen ? std::optional(projectName(*chosen)) : std::nullopt);
                        rebuild();
                    },
                    Qt::QueuedConnection);
            };
            auto* field = new ProjectSelectorField(job, projectSelectorSource(container_), content);
            field->setObjectName(QStringLiteral("invoiceJobField"));
            column->addWidget(field);
        }
    }
    return new SectionCard({.title = texts.basicInfo(), .icon = 0xe7fd}, content);
}

QWidget* InvoiceEditorScreen::buildDateField(bool issue) {
    const AppLocalizations& texts = uiTexts();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(issue ? texts.issueDateLabel() : texts.dueDateLabel(), box);
    styleLabel(label, TextRole::labelMedium, hmColors(this)[u"muted"]);
    column->addWidget(label);
    const QDate date = issue ? model_->issueDate : model_->dueDate;
    auto* button =
        new QPushButton(glyphIcon(0xe916, 18, hmColors(this)[u"primary"]), texts.formatShortDate(date), box);
    button->setObjectName(issue ? QStringLiteral("invoiceIssueDate") : QStringLiteral("invoiceDueDate"));
    button->setProperty("hmVariant", QStringLiteral("outlined"));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [this, issue] {
        QDate& target = issue ? model_->issueDate : model_->dueDate;
        const std::optional<QDate> picked =
            services_.pickDate(this, target, QDate(2020, 1, 1), QDate(2030, 1, 1));
        if (!picked) return;
        target = *picked;
        rebuild();
    });
    column->addWidget(button);
    auto* helper = new QLabel(issue ? texts.issueDateHelper() : texts.dueDateHelper(), box);
    helper->setWordWrap(true);
    styleLabel(helper, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(helper);
    return box;
}

QWidget* InvoiceEditorScreen::buildDetailsCard() {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const bool sideBySide = lineSpace() >= 560;
    QBoxLayout* dates = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    dates->setSpacing(16);
    dates->addWidget(buildDateField(true), 1);
    dates->addWidget(buildDateField(false), 1);
    column->addLayout(dates);
    AppFormFieldOptions po;
    po.label = texts.poNumber();
    po.helperText = texts.poNumberHelper();
    po.hint = texts.poNumberHint();
    po.prefixIcon = char16_t(0xe892);  // tag
    po.textCapitalization = TextCapitalization::characters;
    po.onChanged = [this](const QString& text) { model_->poNumber = text; };
    auto* field = new AppFormField(po, content);
    field->setObjectName(QStringLiteral("invoicePoNumber"));
    field->setText(model_->poNumber);
    column->addWidget(field);
    return new SectionCard({.title = texts.invoiceDetails(), .icon = 0xe8b0}, content);
}

QWidget* InvoiceEditorScreen::buildLinesCard() {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const bool wide = InvoiceLineRow::isWide(lineSpace());
    const bool shown = moneyShown();
    if (wide) column->addWidget(InvoiceLineRow::header(shown, content));
    const int count = static_cast<int>(model_->lines().size());
    for (int i = 0; i < count; ++i) {
        InvoiceLineRow::Setup setup;
        setup.index = i;
        setup.canRemove = count > 1;
        setup.moneyShown = shown;
        setup.wide = wide;
        setup.onChanged = [this] { refreshFigures(); };
        setup.onRemove = [this, i] {
            QMetaObject::invokeMethod(
                this, [this, i] { removeLine(i); }, Qt::QueuedConnection);
        };
        auto* row = new InvoiceLineRow(*model_, setup, content);
        rows_.append(row);
        column->addWidget(row);
        if (showErrors_) row->validate();
    }
    auto* add = new QPushButton(glyphIcon(0xe145, 18, hmColors(this)[u"primary"]), texts.addItem(), content);
    add->setObjectName(QStringLiteral("invoiceAddLine"));
    add->setProperty("hmVariant", QStringLiteral("text"));
    add->setMinimumHeight(56);
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QPushButton::clicked, this, [this] { addLine(); });
    column->addWidget(add, 0, Qt::AlignLeft);
    return new SectionCard({.title = texts.lineItems(), .icon = 0xe896, .padding = width() >= 600 ? 16 : 8},
                           content);
}

QWidget* InvoiceEditorScreen::buildTaxCard() {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    InvoiceTaxSection::Setup tax;
    tax.companyId = companyId();
    tax.taxOn = model_->taxOn();
    if (model_->selectedRate()) tax.selectedRateId = model_->selectedRate()->id;
    tax.taxAmountText = [this] { return money(model_->taxAmount()); };
    tax.onSwitch = [this](bool on) {
        QMetaObject::invokeMethod(
            this,
            [this, on] {
                model_->setTaxOn(on);
                rebuild();
            },
            Qt::QueuedConnection);
    };
    tax.onRate = [this](const std::optional<TaxRate>& rate) {
        QMetaObject::invokeMethod(
            this,
            [this, rate] {
                model_->chooseRate(rate);
                refreshFigures();
            },
            Qt::QueuedConnection);
    };
    // After the current turn: the section is being built when it lists the rates.
    tax.onRatesListed = [this](const QList<TaxRate>& rates) {
        QMetaObject::invokeMethod(
            this,
            [this, rates] {
                if (model_->applyActiveRates(rates)) rebuild();
            },
            Qt::QueuedConnection);
    };
    taxSection_ = new InvoiceTaxSection(container_, tax, content);
    column->addWidget(taxSection_);
    AppFormFieldOptions discount;
    discount.label = texts.discount();
    discount.helperText = texts.invoiceDiscountHelper();
    discount.prefixText = quoteCurrencySymbol(model_->currencyCode()) + QLatin1Char(' ');
    discount.inputFormatters = {std::make_shared<CurrencyInputFormatter>(model_->currencyCode())};
    discount.onChanged = [this](const QString& text) {
        model_->discountText = text;
        refreshFigures();
    };
    auto* field = new AppFormField(discount, content);
    field->setObjectName(QStringLiteral("invoiceDiscount"));
    field->setText(model_->discountText);
    column->addWidget(field);
    return new SectionCard({.title = texts.taxAndDiscount(), .icon = 0xe227}, content);
}

QWidget* InvoiceEditorScreen::buildTotalsCard() {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    subtotalLabel_ = billingFigureRow(column, QStringLiteral("Subtotal"), QString(), content);
    subtotalLabel_->setObjectName(QStringLiteral("invoiceSubtotal"));
    taxLabel_ = billingFigureRow(column, texts.tax(), QString(), content);
    taxLabel_->setObjectName(QStringLiteral("invoiceTaxTotal"));
    discountLabel_ = billingFigureRow(column, texts.discount(), QString(), content);
    discountLabel_->setObjectName(QStringLiteral("invoiceDiscountTotal"));
    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(hmColors(this)[u"line"].name()));
    column->addWidget(divider);
    totalLabel_ = billingFigureRow(column, QStringLiteral("Total"), QString(), content, true);
    totalLabel_->setObjectName(QStringLiteral("invoiceTotal"));
    return new SectionCard({}, content);
}

QWidget* InvoiceEditorScreen::buildNotesCard() {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    AppFormFieldOptions notes;
    notes.label = texts.supplierNotes();
    notes.helperText = texts.invoiceNotesHelper();
    notes.maxLines = 3;
    notes.minLines = 3;
    notes.alignLabelWithHint = true;
    notes.textCapitalization = TextCapitalization::sentences;
    notes.onChanged = [this](const QString& text) { model_->notes = text; };
    auto* notesField = new AppFormField(notes, content);
    notesField->setObjectName(QStringLiteral("invoiceNotes"));
    notesField->setText(model_->notes);
    column->addWidget(notesField);
    AppFormFieldOptions terms = notes;
    terms.label = texts.terms();
    terms.helperText = texts.invoiceTermsHelper();
    terms.onChanged = [this](const QString& text) { model_->terms = text; };
    auto* termsField = new AppFormField(terms, content);
    termsField->setObjectName(QStringLiteral("invoiceTerms"));
    termsField->setText(model_->terms);
    column->addWidget(termsField);
    return new SectionCard({.title = texts.notesAndTerms(), .icon = 0xe873}, content);
}

QWidget* InvoiceEditorScreen::buildAttachmentsCard() {
    InvoiceAttachmentsSection::Setup setup;
    setup.uploading = uploading_;
    setup.onAdd = [this] { pickAndUploadAttachment(); };
    setup.onRemove = [this](int index) {
        QMetaObject::invokeMethod(
            this,
            [this, index] {
                if (index < 0 || index >= static_cast<int>(model_->attachments.size())) return;
                model_->attachments.erase(model_->attachments.begin() + index);
                rebuild();
            },
            Qt::QueuedConnection);
    };
    if (model_->projectId) setup.onJobPhotos = [this] { pickJobPhotos(); };
    setup.onOpen = services_.openLink;
    setup.jobPhotosLabel = InvoiceEditorL10n(uiTexts()).invoiceJobPhotos();
    auto* section = new InvoiceAttachmentsSection(model_->attachments, setup);
    return new SectionCard({.title = uiTexts().attachments(), .icon = 0xe226}, section);
}

}  // namespace hm
