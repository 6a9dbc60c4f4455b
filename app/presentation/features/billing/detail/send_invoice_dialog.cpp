#include "presentation/features/billing/detail/send_invoice_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/utils/validators.h"
#include "data/json/json.h"
#include "data/repositories/billing_repository.h"
#include "data/repositories/document_template_repository.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/features/billing/detail/invoice_detail_cards.h"
#include "presentation/features/billing/detail/invoice_detail_l10n.h"
#include "presentation/features/billing/utils/invoice_pdf.h"
#include "presentation/features/communication/contact_pick_list.h"
#include "presentation/features/communication/email_cc_field.h"
#include "presentation/features/crm/widgets/live_pdf_preview.h"
#include "presentation/features/crm/widgets/pdf_export_choices.h"
#include "presentation/features/quotes/document_starter_sheet.h"
#include "presentation/features/quotes/document_starter_templates.h"
#include "presentation/shared/state/document_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SendInvoiceDialog::SendInvoiceDialog(SendInvoiceSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("SendInvoiceDialog"));
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    const bool resend = setup_.isResend;
    setWindowTitle(resend ? texts.resendInvoice() : texts.sendInvoice());
    resize(1100, 720);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    column->addWidget(billingText(windowTitle(), TextRole::titleLarge, this, {}, 600));

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    column->addLayout(body, 1);

    // Options: recipients, message, templates and the confirmation.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(300);
    scroll->setMaximumWidth(380);
    auto* options = new QWidget(scroll);
    auto* form = new QVBoxLayout(options);
    form->setContentsMargins(0, 0, 8, 0);
    form->setSpacing(8);
    scroll->setWidget(options);
    body->addWidget(scroll);

    const QString name = setup_.clientName.value_or(QString());
    if (!name.isEmpty()) form->addWidget(billingText(name, TextRole::titleSmall, options, {}, QFont::Bold));
    form->addWidget(billingText(QStringLiteral("Email"), TextRole::labelMedium, options, colors[u"muted"]));
    to_ = new QLineEdit(setup_.clientEmail.value_or(QString()), options);
    to_->setObjectName(QStringLiteral("sendInvoiceTo"));
    form->addWidget(to_);
    toError_ = billingText({}, TextRole::bodySmall, options, colors[u"danger"]);
    toError_->hide();
    form->addWidget(toError_);
    if (!name.isEmpty() && setup_.clientEmail.value_or(QString()).trimmed().isEmpty())
        form->addWidget(billingText(InvoiceDetailL10n(texts).sendNoClientEmail(name), TextRole::bodySmall,
                                    options, colors[u"muted"]));
    cc_ = new EmailCcField(
        {},
        [this](const QStringList& next) {
            ccList_ = next;
            cc_->setAddresses(ccList_);
            if (contacts_) contacts_->setRecipients(to_->text(), ccList_);
        },
        {}, options);
    cc_->setObjectName(QStringLiteral("sendInvoiceCc"));
    form->addWidget(cc_);
    contactsHost_ = new QVBoxLayout;
    contactsHost_->setContentsMargins(0, 0, 0, 0);
    form->addLayout(contactsHost_);
    form->addWidget(billingText(texts.messageToClient(), TextRole::labelMedium, options, colors[u"muted"]));
    form->addWidget(billingText(texts.messageToClientHint(), TextRole::bodySmall, options, colors[u"muted"]));
    message_ = new QPlainTextEdit(options);
    message_->setObjectName(QStringLiteral("sendInvoiceMessage"));
    message_->setFixedHeight(100);
    message_->installEventFilter(this);
    connect(message_, &QPlainTextEdit::textChanged, this, [this] {
        // The backend takes at most 2000 characters of message.
        if (message_->toPlainText().size() > 2000) {
            QTextCursor cursor = message_->textCursor();
            message_->setPlainText(message_->toPlainText().left(2000));
            cursor.movePosition(QTextCursor::End);
            message_->setTextCursor(cursor);
        }
    });
    form->addWidget(message_);
    form->addWidget(billingText(texts.pdfPresets(), TextRole::titleSmall, options, {}, 600));
    form->addWidget(billingText(texts.pdfPresetsMultiHint(), TextRole::bodySmall, options, colors[u"muted"]));
    presetsHost_ = new QVBoxLayout;
    presetsHost_->setContentsMargins(0, 0, 0, 0);
    presetsHost_->setSpacing(6);
    form->addLayout(presetsHost_);
    form->addWidget(billingText(resend ? texts.resendInvoiceConfirmation() : texts.sendInvoiceConfirmation(),
                                TextRole::bodyMedium, options));
    form->addStretch(1);

    // Previews: the e-mail as the backend sends it and the PDF of the previewed template.
    auto* previews = new QVBoxLayout;
    previews->setSpacing(8);
    body->addLayout(previews, 1);
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    emailTab_ =
        new QPushButton(glyphIcon(Glyph::outgoingMail, 16, colors[u"muted"]), QStringLiteral("Email"), this);
    emailTab_->setObjectName(QStringLiteral("sendInvoiceEmailTab"));
    pdfTab_ =
        new QPushButton(glyphIcon(Glyph::pictureAsPdf, 16, colors[u"muted"]), QStringLiteral("PDF"), this);
    pdfTab_->setObjectName(QStringLiteral("sendInvoicePdfTab"));
    for (QPushButton* tab : {emailTab_, pdfTab_}) {
        tab->setCheckable(true);
        tab->setAutoDefault(false);
        tabs->addWidget(tab);
    }
    tabs->addStretch(1);
    connect(emailTab_, &QPushButton::clicked, this, [this] { setPreviewTab(0); });
    connect(pdfTab_, &QPushButton::clicked, this, [this] { setPreviewTab(1); });
    previews->addLayout(tabs);
    previewStack_ = new QStackedWidget(this);
    previews->addWidget(previewStack_, 1);

    auto* emailPage = new QWidget(previewStack_);
    auto* emailColumn = new QVBoxLayout(emailPage);
    emailColumn->setContentsMargins(0, 0, 0, 0);
    emailStack_ = new QStackedWidget(emailPage);
    emailColumn->addWidget(emailStack_);
    auto* loading = new QWidget(emailStack_);
    auto* loadingColumn = new QVBoxLayout(loading);
    auto* bar = new QProgressBar(loading);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(120, 4);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(bar, 0, Qt::AlignHCenter);
    loadingColumn->addStretch(1);
    emailStack_->addWidget(loading);
    auto* placeholder = new QWidget(emailStack_);
    auto* placeholderColumn = new QVBoxLayout(placeholder);
    auto* mailIcon = new QLabel(placeholder);
    mailIcon->setPixmap(glyphIcon(Glyph::outgoingMail, 48, colors[u"muted"]).pixmap(48, 48));
    placeholderColumn->addStretch(1);
    placeholderColumn->addWidget(mailIcon, 0, Qt::AlignHCenter);
    placeholderColumn->addWidget(
        billingText(texts.previewEmailTemplate(), TextRole::bodyMedium, placeholder, colors[u"muted"]), 0,
        Qt::AlignHCenter);
    placeholderColumn->addStretch(1);
    emailStack_->addWidget(placeholder);
    auto* shown = new QWidget(emailStack_);
    auto* shownColumn = new QVBoxLayout(shown);
    shownColumn->setContentsMargins(0, 0, 0, 0);
    subject_ = billingText({}, TextRole::bodyMedium, shown);
    subject_->setObjectName(QStringLiteral("sendInvoiceSubject"));
    subject_->setTextFormat(Qt::RichText);
    subject_->setMaximumHeight(subject_->fontMetrics().lineSpacing() * 2 + 4);
    shownColumn->addWidget(subject_);
    html_ = new HtmlPreviewWidget(shown);
    shownColumn->addWidget(html_, 1);
    emailStack_->addWidget(shown);
    previewStack_->addWidget(emailPage);

    auto* pdfPage = new QWidget(previewStack_);
    auto* pdfColumn = new QVBoxLayout(pdfPage);
    pdfColumn->setContentsMargins(0, 0, 0, 0);
    pdfChipsHost_ = new QVBoxLayout;
    pdfChipsHost_->setContentsMargins(0, 0, 0, 0);
    pdfColumn->addLayout(pdfChipsHost_);
    const QString fileName =
        QStringLiteral("invoice_") + setup_.invoiceNumber.value_or(setup_.invoiceId) + QStringLiteral(".pdf");
    pdf_ = new LivePdfPreview([this] { return fetchPdf(); }, fileName, std::chrono::milliseconds(400), {},
                              pdfPage);
    pdf_->setPreviewInputs(setup_.invoiceId + QLatin1Char('|'));
    pdfColumn->addWidget(pdf_, 1);
    previewStack_->addWidget(pdfPage);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel);
    send_ = new QPushButton(glyphIcon(resend ? 0xe5d5 : 0xe163, 18, Qt::white),
                            resend ? texts.resend() : texts.send(), this);
    send_->setObjectName(QStringLiteral("sendInvoiceSend"));
    send_->setProperty("hmVariant", QStringLiteral("filled"));
    send_->setAutoDefault(false);
    connect(send_, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(send_);
    column->addLayout(actions);

    connect(to_, &QLineEdit::textChanged, this, [this] {
        const QString typed = to_->text().trimmed();
        toError_->setText(typed.isEmpty() ? uiTexts().pleaseEnterEmail() : uiTexts().pleaseEnterValidEmail());
        toError_->setVisible(!isSendableAddress(typed));
        if (contacts_) contacts_->setRecipients(to_->text(), ccList_);
        refresh();
    });
    rebuildPresets();
    rebuildEmailPreview();
    setPreviewTab(0);
    refresh();
    auto start = [](QPointer<SendInvoiceDialog> self) -> QCoro::Task<> {
        if (self) co_await self->loadPreview();
    };
    start(this);
}

bool SendInvoiceDialog::isSendableAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    return !Validators::email(CoreTextsOf<AppLocalizations>(uiTexts()))(trimmed).has_value();
}

void SendInvoiceDialog::refresh() {
    send_->setEnabled(isSendableAddress(to_->text()));
}

void SendInvoiceDialog::messageEdited() {
    // Asked again only once the user leaves the field, so that typing sends no request per keystroke.
    if (preview_ && message_->toPlainText().trimmed() == previewedMessage_) return;
    preview_.reset();
    previewFailed_ = false;
    rebuildEmailPreview();
    auto again = [](QPointer<SendInvoiceDialog> self) -> QCoro::Task<> {
        if (self) co_await self->loadPreview();
    };
    again(this);
}

bool SendInvoiceDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == message_ && event->type() == QEvent::FocusOut) messageEdited();
    return QDialog::eventFilter(watched, event);
}

QCoro::Task<> SendInvoiceDialog::loadPreview() {
    if (preview_ || previewLoading_ || previewFailed_ || !setup_.loadEmailPreview) co_return;
    std::weak_ptr<bool> alive = alive_;
    previewLoading_ = true;
    const QString message = message_->toPlainText().trimmed();
    rebuildEmailPreview();
    std::optional<Json> answer;
    try {
        auto call = setup_.loadEmailPreview(message);
        answer = co_await std::move(call);
    } catch (...) {
    }
    if (alive.expired()) co_return;
    previewLoading_ = false;
    if (!answer) {
        previewFailed_ = true;
        rebuildEmailPreview();
        co_return;
    }
    Json data = answer->is_object() && answer->contains("data") && (*answer)["data"].is_object()
                    ? (*answer)["data"]
                    : *answer;
    if (!data.is_object()) data = Json::object();
    preview_ = JsonValue(data);
    previewedMessage_ = message;
    QList<Json> contacts;
    if (data.contains("contacts") && data["contacts"].is_array()) {
        for (const Json& contact : data["contacts"]) {
            if (contact.is_object() && contact.contains("email") && contact["email"].is_string() &&
                !contact["email"].get<std::string>().empty())
                contacts << contact;
        }
    }
    if (to_->text().trimmed().isEmpty() && !contacts.isEmpty())
        to_->setText(QString::fromStdString(contacts.first()["email"].get<std::string>()));
    setContacts(std::move(contacts));
    rebuildEmailPreview();
}

void SendInvoiceDialog::setContacts(QList<Json> contacts) {
    clearLayoutLater(contactsHost_);
    contacts_ = nullptr;
    if (contacts.isEmpty()) return;
    contacts_ = new ContactPickList(
        std::move(contacts), to_->text(), ccList_,
        [this](const QString& email) {
            QStringList kept;
            for (const QString& address : ccList_)
                if (address.compare(email, Qt::CaseInsensitive) != 0) kept << address;
            ccList_ = kept;
            cc_->setAddresses(ccList_);
            to_->setText(email);
        },
        [this](const QString& email) {
            ccList_ << email;
            cc_->setAddresses(ccList_);
            if (contacts_) contacts_->setRecipients(to_->text(), ccList_);
        },
        this);
    contactsHost_->addWidget(contacts_);
}

void SendInvoiceDialog::rebuildEmailPreview() {
    if (previewLoading_) {
        emailStack_->setCurrentIndex(0);
        return;
    }
    if (!preview_) {
        emailStack_->setCurrentIndex(1);
        return;
    }
    const Json& data = preview_->get();
    const bool hasSubject = data.contains("subject") && data["subject"].is_string();
    subject_->setVisible(hasSubject);
    if (hasSubject) {
        const QString subject = QString::fromStdString(data["subject"].get<std::string>());
        subject_->setText(uiTexts().emailSubject().toHtmlEscaped() + QStringLiteral(": <b>") +
                          subject.toHtmlEscaped() + QStringLiteral("</b>"));
    }
    if (data.contains("html") && data["html"].is_string())
        html_->setHtml(QString::fromStdString(data["html"].get<std::string>()));
    else
        html_->setHtml(QString());
    emailStack_->setCurrentIndex(2);
}

void SendInvoiceDialog::rebuildPresets() {
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    clearLayoutLater(presetsHost_);
    chips_.clear();
    QWidget* owner = presetsHost_->parentWidget();
    if (setup_.templates.isEmpty()) {
        auto* pick = new QPushButton(glyphIcon(Glyph::description, 18, colors[u"muted"]),
                                     texts.selectTemplate(), owner);
        pick->setObjectName(QStringLiteral("sendInvoiceSelectTemplate"));
        pick->setAutoDefault(false);
        connect(pick, &QPushButton::clicked, this, [this] {
            auto choose = [](QPointer<SendInvoiceDialog> self) -> QCoro::Task<> {
                std::optional<DocumentTemplate> starter;
                try {
                    auto sheet = showDocumentStarterSheet(self, DocumentTemplateType::invoice);
                    starter = co_await std::move(sheet);
                } catch (...) {
                }
                if (!self || !starter) co_return;
                // A starter only counts for this e-mail: nothing is saved.
                self->setup_.templates << *starter;
                self->togglePreset(*starter);
            };
            choose(this);
        });
        presetsHost_->addWidget(pick, 0, Qt::AlignLeft);
    } else {
        for (PdfPresetGroup group :
             {PdfPresetGroup::quote, PdfPresetGroup::agreement, PdfPresetGroup::internal}) {
            presetsHost_->addWidget(billingText(pdfPresetGroupLabel(group, texts), TextRole::labelMedium,
                                                owner, colors[u"muted"]));
            auto* flow = new QVBoxLayout;
            flow->setSpacing(4);
            QStringList seen;
            for (const DocumentTemplate& documentTemplate : setup_.templates) {
                if (pdfPresetGroupOf(documentTemplate.settings.presetGroup) != group) continue;
                auto* chip = new QToolButton(owner);
                chip->setObjectName(QStringLiteral("sendInvoicePreset_") + documentTemplate.name);
                chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                chip->setIcon(glyphIcon(pdfPresetGroupGlyph(group), 16, colors[u"muted"]));
                chip->setText(documentTemplate.name);
                chip->setToolTip(describeDocumentTemplate(texts, documentTemplate));
                chip->setCheckable(true);
                const bool on = selected_.contains(documentTemplate.name);
                chip->setChecked(on);
                chip->setEnabled(on || selected_.size() < maxTemplates);
                connect(chip, &QToolButton::clicked, this, [this, documentTemplate] {
                    // The chip's own check state follows the selection, not the click.
                    QMetaObject::invokeMethod(
                        this, [this, documentTemplate] { togglePreset(documentTemplate); },
                        Qt::QueuedConnection);
                });
                flow->addWidget(chip, 0, Qt::AlignLeft);
                chips_ << chip;
            }
            presetsHost_->addLayout(flow);
        }
    }
    if (!selected_.isEmpty()) {
        bool internal = false;
        for (const QString& name : selected_) {
            auto found = std::find_if(setup_.templates.cbegin(), setup_.templates.cend(),
                                      [&name](const DocumentTemplate& t) { return t.name == name; });
            QString line = name;
            if (found != setup_.templates.cend()) {
                const QString description = describeDocumentTemplate(texts, *found);
                if (!description.isEmpty()) line += QStringLiteral(" — ") + description;
                internal =
                    internal || pdfPresetGroupOf(found->settings.presetGroup) == PdfPresetGroup::internal;
            }
            presetsHost_->addWidget(billingText(line, TextRole::bodySmall, owner));
        }
        if (selected_.size() >= 2)
            presetsHost_->addWidget(billingText(texts.pdfPresetsAttachmentCount(int(selected_.size())),
                                                TextRole::bodySmall, owner, colors[u"muted"]));
        if (selected_.size() >= maxTemplates)
            presetsHost_->addWidget(
                billingText(texts.pdfPresetsMaxReached(), TextRole::bodySmall, owner, colors[u"muted"]));
        if (internal) {
            auto* warning =
                billingText(texts.pdfPresetInternalWarning(), TextRole::bodySmall, owner, colors[u"danger"]);
            warning->setObjectName(QStringLiteral("sendInvoiceInternalWarning"));
            presetsHost_->addWidget(warning);
        }
    }
}

void SendInvoiceDialog::rebuildPdfPreview() {
    clearLayoutLater(pdfChipsHost_);
    if (selected_.size() >= 2) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        for (const QString& name : selected_) {
            auto* chip = new QToolButton(pdfChipsHost_->parentWidget());
            chip->setText(name);
            chip->setCheckable(true);
            chip->setChecked(name == previewed_);
            connect(chip, &QToolButton::clicked, this, [this, name] {
                previewed_ = name;
                QMetaObject::invokeMethod(
                    this, [this] { rebuildPdfPreview(); }, Qt::QueuedConnection);
            });
            row->addWidget(chip);
        }
        row->addStretch(1);
        pdfChipsHost_->addLayout(row);
    }
    pdf_->setPreviewInputs(setup_.invoiceId + QLatin1Char('|') + previewed_);
}

void SendInvoiceDialog::togglePreset(const DocumentTemplate& documentTemplate) {
    const QString& name = documentTemplate.name;
    if (selected_.contains(name)) {
        selected_.removeAll(name);
        layouts_.removeIf([&name](const auto& entry) { return entry.first == name; });
        if (previewed_ == name) previewed_ = selected_.isEmpty() ? QString() : selected_.first();
    } else if (selected_.size() < maxTemplates) {
        selected_ << name;
        layouts_.append({name, JsonValue(layoutFor(documentTemplate, setup_.defaultPricingMode))});
        previewed_ = name;
        tab_ = 1;
    } else {
        return;
    }
    rebuildPresets();
    rebuildPdfPreview();
    setPreviewTab(tab_);
}

void SendInvoiceDialog::setPreviewTab(int tab) {
    tab_ = tab == 1 ? 1 : 0;
    emailTab_->setChecked(tab_ == 0);
    pdfTab_->setChecked(tab_ == 1);
    previewStack_->setCurrentIndex(tab_);
}

Json SendInvoiceDialog::layoutFor(const DocumentTemplate& documentTemplate,
                                  const QString& defaultPricingMode) {
    const PdfExportChoices choices = PdfExportChoices::fromTemplate(documentTemplate, true);
    Json layout = Json::object();
    const QString pricing = documentTemplate.settings.defaultPricingMode.isEmpty()
                                ? defaultPricingMode
                                : documentTemplate.settings.defaultPricingMode;
    layout["pricing_mode"] = pricing.toStdString();
    layout["show_quantities"] = choices.showQuantities;
    layout["show_signature"] = choices.showSignature;
    layout["include_drawing"] = documentTemplate.settings.defaultShowDrawing;
    if (choices.documentTitle && !choices.documentTitle->isEmpty())
        layout["document_title"] = choices.documentTitle->toStdString();
    layout["label"] = documentTemplate.name.toStdString();
    if (!documentTemplate.id.isEmpty()) layout["template_id"] = documentTemplate.id.toStdString();
    return layout;
}

QCoro::Task<std::optional<QByteArray>> SendInvoiceDialog::fetchPdf() {
    const QString key = previewed_;
    for (const auto& [name, bytes] : pdfCache_)
        if (name == key) co_return bytes;
    if (!setup_.buildPdf) co_return std::nullopt;
    Json layout = Json::object();
    for (const auto& [name, stored] : layouts_)
        if (name == key) layout = stored.get();
    std::weak_ptr<bool> alive = alive_;
    std::optional<QByteArray> bytes;
    try {
        auto build = setup_.buildPdf(layout);
        bytes = co_await std::move(build);
    } catch (...) {
        co_return std::nullopt;
    }
    if (alive.expired() || !bytes) co_return std::nullopt;
    pdfCache_.append({key, *bytes});
    co_return bytes;
}

SendInvoiceResult SendInvoiceDialog::result() const {
    SendInvoiceResult result;
    result.email = to_->text().trimmed();
    result.cc = ccList_;
    const QString message = message_->toPlainText().trimmed();
    if (!message.isEmpty()) result.customMessage = message;
    Json body = Json::object();
    if (!layouts_.isEmpty()) {
        Json list = Json::array();
        for (const QString& name : selected_)
            for (const auto& [stored, layout] : layouts_)
                if (stored == name) list.push_back(layout.get());
        body["pdf_layouts"] = std::move(list);
    }
    result.sendBody = JsonValue(std::move(body));
    return result;
}

QCoro::Task<std::optional<SendInvoiceResult>> SendInvoiceDialog::ask(QWidget* context,
                                                                     state::ProviderContainer& container,
                                                                     SendInvoiceSetup setup) {
    QPointer<QWidget> owner(context);
    try {
        auto templates =
            state::loadedValue(container, documentTemplatesProvider()(DocumentTemplateType::invoice));
        setup.templates = co_await std::move(templates);
    } catch (...) {
        setup.templates.clear();
    }
    try {
        auto settings = state::loadedValue(container, quotePdfSettingsProvider);
        setup.defaultPricingMode = (co_await std::move(settings)).defaultPricingMode;
    } catch (...) {
        setup.defaultPricingMode = QStringLiteral("total_only");
    }
    if (!owner) co_return std::nullopt;
    const QString invoiceId = setup.invoiceId;
    if (!setup.loadEmailPreview) {
        setup.loadEmailPreview = [&container, invoiceId](QString message) -> QCoro::Task<Json> {
            auto repository = container.read(billingRepositoryProvider());
            co_return co_await repository->invoiceEmailPreview(invoiceId, message);
        };
    }
    if (!setup.buildPdf) {
        setup.buildPdf = [&container, invoiceId, owner, pricing = setup.defaultPricingMode](
                             Json layout) -> QCoro::Task<std::optional<QByteArray>> {
            if (!owner) co_return std::nullopt;
            InvoicePdfOptions options;
            options.refreshSettings = false;
            options.showQuantities = layout.value("show_quantities", true);
            options.showSignature = layout.value("show_signature", false);
            if (layout.contains("document_title") && layout["document_title"].is_string())
                options.documentTitle = QString::fromStdString(layout["document_title"].get<std::string>());
            const QString mode = layout.contains("pricing_mode") && layout["pricing_mode"].is_string()
                                     ? QString::fromStdString(layout["pricing_mode"].get<std::string>())
                                     : pricing;
            auto build = buildInvoicePdf(owner, container, uiTexts(), true, invoiceId, mode, options);
            const auto built = co_await std::move(build);
            if (!built) co_return std::nullopt;
            co_return built->bytes;
        };
    }
    QPointer<SendInvoiceDialog> dialog = new SendInvoiceDialog(std::move(setup), context);
    const int code = co_await runDialog(dialog);
    if (!dialog || code != QDialog::Accepted) co_return std::nullopt;
    SendInvoiceResult answer = dialog->result();
    dialog->deleteLater();
    co_return answer;
}

}  // namespace hm
