#include "presentation/features/billing/detail/invoice_detail_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config/features.h"
#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/state/watcher.h"
#include "core/utils/file_download_helper.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/integration/quickbooks_connection.h"
#include "data/repositories/billing_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/invoice_actions.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "l10n/sms_l10n.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/embedded_screen_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/overlays/loading_overlay.h"
#include "presentation/common/pdf/print_prebuilt_pdf.h"
#include "presentation/common/quickbooks/quickbooks_not_connected_dialog.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/invoice_action_bar.h"
#include "presentation/features/billing/detail/invoice_communication_card.h"
#include "presentation/features/billing/detail/invoice_detail_cards.h"
#include "presentation/features/billing/detail/invoice_detail_l10n.h"
#include "presentation/features/billing/detail/invoice_pdf_options_dialog.h"
#include "presentation/features/billing/detail/invoice_plan_card.h"
#include "presentation/features/billing/detail/invoice_quickbooks_row.h"
#include "presentation/features/billing/detail/send_invoice_dialog.h"
#include "presentation/features/billing/utils/invoice_pdf.h"
#include "presentation/features/crm/widgets/pdf_export_options_dialog.h"
#include "presentation/features/project_detail/quickbooks_associate_project_button.h"
#include "presentation/features/settings/related_settings_menu_button.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/document_settings_state.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

bool invoiceDetailNotFound(const std::exception_ptr& failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const AppException& error) {
        return error.statusCode() == 404 || error.message().contains(QStringLiteral("404"));
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what()).contains(QStringLiteral("404"));
    } catch (...) {
    }
    return false;
}

// The message of a failed fetch or texting of the payment link: the backend's own words when it gave any.
QString invoicePaymentLinkError(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppException& error) {
        if (!error.message().trimmed().isEmpty()) return error.message();
    } catch (...) {
    }
    return QStringLiteral("Failed to generate payment link");
}

QString invoiceDetailJsonText(const std::optional<JsonValue>& value, const char* key) {
    if (!value || !value->isObject()) return {};
    const auto it = value->get().find(key);
    return it != value->get().end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                       : QString();
}

// What both ways of exporting the PDF start from: the invoice as held, the company's PDF settings (the
// built-in ones when they cannot be read) and what the invoice has to offer.
struct InvoicePdfStart {
    std::optional<Invoice> invoice;
    QuotePdfSettings settings;
    int images = 0;
    bool hasJob = false;
    QString pricingMode;
};

QCoro::Task<InvoicePdfStart> invoicePdfStart(state::ProviderContainer& container, QString invoiceId) {
    InvoicePdfStart start;
    const auto heldInvoice = container.read(invoiceProvider(invoiceId));
    if (const Invoice* held = heldInvoice.valueOrNull()) start.invoice = *held;
    try {
        container.invalidate(quotePdfSettingsProvider);
        start.settings = co_await state::loadedValue(container, quotePdfSettingsProvider);
    } catch (...) {
    }
    start.hasJob = start.invoice && start.invoice->projectId && !start.invoice->projectId->isEmpty();
    if (start.invoice) {
        for (const JsonValue& attachment : start.invoice->attachments) {
            if (invoiceDetailJsonText(attachment, "mime_type").startsWith(u"image/")) ++start.images;
        }
    }
    start.pricingMode = start.settings.defaultShowPriceDetails ? start.settings.defaultPricingMode
                                                               : QStringLiteral("total_only");
    co_return start;
}

QCoro::Task<> exportInvoicePdfWithPreview(QWidget* context, state::ProviderContainer& container,
                                          QString invoiceId) {
    QPointer<QWidget> view(context);
    const InvoicePdfStart start = co_await invoicePdfStart(container, invoiceId);
    if (!view) co_return;
    const std::optional<Invoice>& invoice = start.invoice;
    PdfExportDialogArgs args;
    args.initialChoices.showDrawing = start.hasJob && start.settings.defaultShowDrawing;
    args.initialChoices.pricingMode = start.pricingMode;
    args.settingsPricingMode = start.settings.defaultPricingMode;
    args.exportFileName =
        QStringLiteral("invoice_") +
        (invoice && !invoice->invoiceNumber.isEmpty() ? invoice->invoiceNumber : invoiceId) +
        QStringLiteral(".pdf");
    args.clientLabel = invoice ? invoice->clientName.value_or(QString()) : QString();
    args.attachmentCount = start.images;
    args.hasAttachments = start.images > 0;
    args.hasDrawing = start.hasJob;
    args.attachmentsOption = true;
    args.dimensionsOption = true;
    args.settingsScreen = RelatedSettingsScreen::invoices;
    args.buildPdf = [view, &container,
                     invoiceId](PdfExportChoices choices) -> QCoro::Task<std::optional<QByteArray>> {
        if (!view) co_return std::nullopt;
        InvoicePdfOptions options;
        options.documentTitle = choices.documentTitle;
        options.refreshSettings = false;
        options.showQuantities = choices.showQuantities;
        options.showSignature = choices.showSignature;
        try {
            auto build = buildInvoicePdf(view.data(), container, uiTexts(), choices.includeAttachments,
                                         invoiceId, choices.pricingMode, options);
            const std::optional<QuotePdfBuildResult> result = co_await std::move(build);
            if (!result) co_return std::nullopt;
            co_return result->bytes;
        } catch (...) {
            co_return std::nullopt;
        }
    };
    co_await PdfExportOptionsDialog::show(view.data(), container, std::move(args));
}

// Narrow windows ask the options first, build the PDF under a loader, then share it (download) or preview it.
QCoro::Task<> exportInvoicePdfNarrow(QWidget* context, state::ProviderContainer& container, QString invoiceId,
                                     bool preview) {
    QPointer<QWidget> view(context);
    const InvoicePdfStart start = co_await invoicePdfStart(container, invoiceId);
    if (!view) co_return;
    InvoicePdfOptionsSetup setup;
    setup.drawingOffered = start.hasJob;
    setup.attachmentsOffered = start.invoice && (start.images > 0 || start.hasJob);
    setup.drawingByDefault = start.settings.defaultShowDrawing;
    setup.pricingMode = start.pricingMode;
    setup.companyPricingMode = start.settings.defaultPricingMode;
    const std::optional<InvoicePdfChoices> choices = co_await InvoicePdfOptionsDialog::ask(view, setup);
    if (!choices || !view) co_return;
    const std::function<void()> closeLoader = showLoadingOverlay(view, uiTexts().generatingPdf(), 120000);
    std::optional<QuotePdfBuildResult> built;
    try {
        auto build = buildInvoicePdf(view.data(), container, uiTexts(), choices->includeAttachments,
                                     invoiceId, choices->pricingMode);
        built = co_await std::move(build);
    } catch (...) {
        closeLoader();
        if (view) SnackBarHelper::showApiError(view, std::current_exception());
        co_return;
    }
    closeLoader();
    if (!built || !view) co_return;
    QString fileName = built->fileName;
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) fileName += QStringLiteral(".pdf");
    if (!preview) {
        try {
            co_await FileDownloadHelper::deliverBytes(built->bytes, fileName);
        } catch (...) {
            if (view) SnackBarHelper::showApiError(view, std::current_exception());
        }
        co_return;
    }
    PdfPreviewDialog::Handlers handlers;
    handlers.print = [](const QByteArray& bytes, const QString& name) { printPrebuiltPdf(bytes, name); };
    handlers.share = [](const QByteArray& bytes, const QString& name) {
        [](QByteArray file, QString shared) -> QCoro::Task<> {
            try {
                co_await FileDownloadHelper::deliverBytes(file, shared);
            } catch (...) {
            }
        }(bytes, name);
    };
    auto shown =
        showPdfPreviewDialog(view, fileName, std::function<void()>(), built->bytes, std::move(handlers));
    co_await std::move(shown);
}

}  // namespace

void InvoiceDetailServices::fillDefaults(state::ProviderContainer& container, QWidget* screen,
                                         bool embedded) {
    if (!hooks.push) hooks = BillingListHooks::shell(container);
    if (!go) go = [](const QString& location) { navigateFromShell(location); };
    if (!close && embedded) {
        close = [screen] { popAfterEmbeddedAction(screen, QStringLiteral("/invoices"), true); };
    }
    if (!close) {
        close = [] {
            const ShellRouter& router = shellTargetRouter();
            if (router.canPop && router.canPop() && router.pop)
                router.pop();
            else if (router.go)
                router.go(QStringLiteral("/invoices"));
        };
    }
    if (!askSend) {
        askSend = [&container](QWidget* context, SendInvoiceSetup setup) {
            return SendInvoiceDialog::ask(context, container, std::move(setup));
        };
    }
    if (!preparePdfs) {
        preparePdfs = [&container](QWidget* context, QString invoiceId, Json body) {
            return shareInvoicePdfsForSend(context, container, uiTexts(), std::move(invoiceId),
                                           std::move(body));
        };
    }
    if (!exportPdf) {
        exportPdf = [&container](QWidget* context, QString invoiceId, bool preview) -> QCoro::Task<> {
            if (context->window()->width() >= 900)
                return exportInvoicePdfWithPreview(context, container, std::move(invoiceId));
            return exportInvoicePdfNarrow(context, container, std::move(invoiceId), preview);
        };
    }
    if (!pickDueDate) {
        pickDueDate = [](QWidget* context, QDate initial) {
            return DateRangeField::calendarPicker(context, initial, QDate(2020, 1, 1), QDate(2100, 1, 1));
        };
    }
    if (!confirm) {
        confirm = [](QWidget* context, ConfirmationOptions options) -> QCoro::Task<bool> {
            const std::optional<bool> answer = co_await ConfirmationDialog::show(context, std::move(options));
            co_return answer == true;
        };
    }
    if (!quickBooksNotConnected) {
        quickBooksNotConnected = [push = hooks.push](QWidget* context) {
            return showQuickBooksNotConnectedDialog(
                context, [push](const QString& location) { push(location, [] {}); });
        };
    }
}

InvoiceDetailScreen::InvoiceDetailScreen(state::ProviderContainer& container, QString invoiceId,
                                         bool embedded, InvoiceDetailServices services, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , invoiceId_(std::move(invoiceId))
    , embedded_(embedded)
    , services_(std::move(services)) {
    setObjectName(QStringLiteral("InvoiceDetailScreen"));
    services_.fillDefaults(container_, this, embedded_);
    if (!services_.planActions.hooks.push) services_.planActions.hooks = services_.hooks;
    installmentActions_ =
        std::make_unique<InstallmentActions>(container_, this, invoiceId_, std::move(services_.planActions));
    page_ = new QVBoxLayout(this);
    page_->setContentsMargins(0, 0, 0, 0);
    page_->setSpacing(0);
    appBar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(appBar_);
    bar->setContentsMargins(20, 10, 12, 6);
    if (embedded_) bar->addWidget(embeddedDialogLeading(appBar_));
    auto* title = new QLabel(uiTexts().invoiceDetails(), appBar_);
    title->setObjectName(QStringLiteral("invoiceDetailTitle"));
    styleLabel(title, TextRole::titleLarge, {}, 600);
    bar->addWidget(title, 1);
    appActions_ = new QHBoxLayout;
    appActions_->setSpacing(2);
    bar->addLayout(appActions_);
    page_->addWidget(appBar_);
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, invoiceProvider(invoiceId_), [this](const state::AsyncValue<Invoice>& value) {
        if (value.isLoading() && !value.hasValue()) {
            present(std::nullopt, nullptr, true);
            return;
        }
        if (const Invoice* invoice = value.valueOrNull())
            present(*invoice, nullptr, false);
        else if (value.hasError())
            present(std::nullopt, value.error(), false);
    });
    watcher->watch(container_, invoicePaymentsProvider(invoiceId_),
                   [this](const state::AsyncValue<QList<Payment>>& value) {
                       paymentsLoading_ = value.isLoading() && !value.hasValue();
                       paymentsFailure_ = value.hasError() ? value.error() : nullptr;
                       payments_ = value.valueOrNull()
                                       ? std::make_shared<const QList<Payment>>(*value.valueOrNull())
                                       : nullptr;
                       if (invoice_) present(*invoice_, nullptr, false);
                   });
    // The header's QuickBooks row and the export step depend on whether a connection is known.
    watcher->watch(container_, quickBooksConnectionProvider,
                   [this](const state::AsyncValue<std::optional<QuickBooksConnection>>& value) {
                       if (invoice_ && !value.isLoading()) present(*invoice_, nullptr, false);
                   });
}

InvoiceDetailScreen::~InvoiceDetailScreen() = default;

InvoiceActionBar* InvoiceDetailScreen::actionBar() const {
    return actionBar_;
}

bool InvoiceDetailScreen::mayEdit() const {
    return services_.hooks.may && services_.hooks.may(QStringLiteral("invoices.edit"));
}

bool InvoiceDetailScreen::moneyShown() const {
    return container_.read(financialVisibilityProvider);
}

QStringList InvoiceDetailScreen::appBarSteps() const {
    QStringList steps;
    if (!embedded_) steps << QStringLiteral("dashboard");
    steps << QStringLiteral("send");
    if (mayEdit()) steps << QStringLiteral("edit");
    steps << QStringLiteral("preview") << QStringLiteral("download");
    if (mayEdit()) steps << QStringLiteral("delete");
    return steps;
}

void InvoiceDetailScreen::rebuildAppBar(bool withActions) {
    while (QLayoutItem* item = appActions_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    if (!withActions) return;
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    const bool compact = window()->width() < 600;
    auto stepText = [&texts](const QString& value) {
        if (value == u"dashboard") return texts.dashboard();
        if (value == u"send") return texts.sendToClient();
        if (value == u"edit") return texts.edit();
        if (value == u"preview") return texts.preview();
        if (value == u"download") return texts.downloadPdf();
        return texts.delete_();
    };
    auto stepGlyph = [](const QString& value) -> char16_t {
        if (value == u"dashboard") return 0xe871;
        if (value == u"send") return 0xe158;
        if (value == u"edit") return 0xe3c9;
        if (value == u"preview") return 0xe415;
        if (value == u"download") return 0xf090;
        return 0xe872;
    };
    auto* menu = new QMenu(this);
    for (const QString& step : appBarSteps()) {
        const bool inMenu = compact || step == u"download" || step == u"delete";
        const QColor ink = step == u"delete" ? QColor::fromRgba(0xFFBF2E28) : colors[u"ink"];
        if (!inMenu) {
            auto* button = new QToolButton(appBar_);
            button->setObjectName(QStringLiteral("invoiceAppBar_") + step);
            button->setIcon(glyphIcon(stepGlyph(step), 22, ink));
            button->setToolTip(stepText(step));
            button->setAutoRaise(true);
            button->setCursor(Qt::PointingHandCursor);
            connect(button, &QToolButton::clicked, this, [this, step] { runStep(step); });
            appActions_->addWidget(button);
            continue;
        }
        if (step == u"download" && compact) menu->addSeparator();
        QAction* action = menu->addAction(glyphIcon(stepGlyph(step), 18, ink), stepText(step));
        connect(action, &QAction::triggered, this, [this, step] { runStep(step); });
    }
    RelatedSettingsMenuButton::Navigation navigation;
    navigation.push = [this](const QString& route) { services_.hooks.push(route, [] {}); };
    const bool mayEditCompany = services_.hooks.may && services_.hooks.may(QStringLiteral("company.edit"));
    auto* related = new RelatedSettingsMenuButton(
        RelatedSettingsScreen::invoices, mayEditCompany, navigation,
        embedded_ ? std::function<void()>([this] { closeEmbeddedScreenDialog(this); })
                  : std::function<void()>());
    related->setObjectName(QStringLiteral("invoiceRelatedSettings"));
    appActions_->addWidget(related);
    auto* more = new QToolButton(appBar_);
    more->setObjectName(QStringLiteral("invoiceAppBarMore"));
    more->setIcon(glyphIcon(0xe5d4, 22, colors[u"ink"]));
    more->setAutoRaise(true);
    more->setPopupMode(QToolButton::InstantPopup);
    more->setMenu(menu);
    appActions_->addWidget(more);
}

void InvoiceDetailScreen::present(const std::optional<Invoice>& invoice, std::exception_ptr failure,
                                  bool loading) {
    const AppLocalizations& texts = uiTexts();
    if (content_) {
        page_->removeWidget(content_);
        content_->deleteLater();
        content_ = nullptr;
    }
    actionBar_ = nullptr;
    if (loading) {
        rebuildAppBar(false);
        content_ = new AppLoader(40, {}, {}, this);
    } else if (!invoice) {
        rebuildAppBar(false);
        if (invoiceDetailNotFound(failure)) {
            auto* box = new QWidget(this);
            box->setObjectName(QStringLiteral("invoiceNotFound"));
            auto* column = new QVBoxLayout(box);
            column->setAlignment(Qt::AlignCenter);
            column->setSpacing(12);
            auto* icon = new QLabel(box);
            icon->setPixmap(glyphPixmap(0xe8b0, 64, hmColors(this)[u"muted"]));
            column->addWidget(icon, 0, Qt::AlignHCenter);
            auto* title = new QLabel(texts.invoiceNotFound(), box);
            styleLabel(title, TextRole::titleLarge, {}, 600);
            column->addWidget(title, 0, Qt::AlignHCenter);
            auto* text = new QLabel(texts.invoiceNotFoundDescription(), box);
            text->setAlignment(Qt::AlignCenter);
            text->setWordWrap(true);
            column->addWidget(text, 0, Qt::AlignHCenter);
            auto* back = new QPushButton(glyphIcon(0xe5c4, 18, Qt::white), texts.back(), box);
            back->setObjectName(QStringLiteral("invoiceNotFoundBack"));
            back->setProperty("hmVariant", QStringLiteral("filled"));
            connect(back, &QPushButton::clicked, this, [this] { services_.close(); });
            column->addWidget(back, 0, Qt::AlignHCenter);
            content_ = box;
        } else {
            content_ =
                new ErrorState({.message = friendlyErrorMessage(failure),
                                .onRetry = [this] { container_.invalidate(invoiceProvider(invoiceId_)); }},
                               this);
        }
    } else {
        invoice_ = std::make_shared<Invoice>(*invoice);
        rebuildAppBar(true);
        content_ = buildBody(*invoice);
    }
    page_->addWidget(content_, 1);
}

QWidget* InvoiceDetailScreen::buildCommunication(const Invoice& invoice) {
    return new InvoiceCommunicationCard(container_, *invoice.projectId,
                                        std::make_shared<const Invoice>(invoice));
}

InvoiceQuickBooksRow* InvoiceDetailScreen::quickBooksRow() const {
    return quickBooksRow_;
}

QWidget* InvoiceDetailScreen::buildPayments(const Invoice& invoice) {
    InvoiceCardHandlers handlers;
    handlers.recordPayment = [this] { recordPayment(); };
    if (payments_) return invoicePaymentsCard(*payments_, invoice, moneyShown(), handlers);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    if (paymentsFailure_) {
        auto* error = new QLabel(InvoiceDetailL10n(uiTexts()).errorPrefix() + QStringLiteral(": ") +
                                     friendlyErrorMessage(paymentsFailure_),
                                 content);
        error->setTextFormat(Qt::PlainText);
        styleLabel(error, TextRole::bodySmall, hmColors(this)[u"danger"]);
        column->addWidget(error);
    } else {
        column->addWidget(new AppLoader(28, {}, {}, content), 0, Qt::AlignCenter);
    }
    return new SectionCard({.title = uiTexts().paymentHistory()}, content);
}

QWidget* InvoiceDetailScreen::buildBody(const Invoice& invoice) {
    const bool shown = moneyShown();
    InvoiceCardHandlers handlers;
    handlers.openProject = [this](const QString& projectId) {
        services_.hooks.push(QStringLiteral("/projects/detail/") + projectId, [] {});
    };
    handlers.editDueDate = [this] { editDueDate(); };
    handlers.openLink = services_.hooks.openWebPage;
    InvoiceActionBar::Setup bar;
    bar.quickBooksKnown = container_.read(quickBooksConnectionProvider).valueOrNull() &&
                          container_.read(quickBooksConnectionProvider).valueOrNull()->has_value();
    handlers.associateProject = [this, clientId = invoice.clientId.value_or(QString())](QWidget* parent) {
        auto* button = new QuickBooksAssociateProjectButton(container_, QStringLiteral("invoice"), invoiceId_,
                                                            clientId, services_.pickProject, parent);
        QPointer<InvoiceDetailScreen> self(this);
        button->onAssociated([self] {
            if (self) self->container_.invalidate(invoiceProvider(self->invoiceId_));
        });
        return static_cast<QWidget*>(button);
    };
    quickBooksRow_ = nullptr;
    if (InvoiceQuickBooksRow::wanted(invoice, bar.quickBooksKnown)) {
        handlers.quickBooksRow = [this, invoice](QWidget* parent) -> QWidget* {
            InvoiceQuickBooksRowServices rowServices{services_.confirm, services_.quickBooksNotConnected,
                                                     services_.hooks.openWebPage};
            quickBooksRow_ =
                new InvoiceQuickBooksRow(container_, invoice, this, std::move(rowServices), parent);
            return quickBooksRow_;
        };
    }
    bar.textingAllowed =
        Features::smsV2() && services_.hooks.may && services_.hooks.may(QStringLiteral("payments.create"));
    bar.run = [this](const QString& value) { runStep(value); };
    auto* actions = new InvoiceActionBar(invoice, bar);
    actionBar_ = actions;

    wide_ = width() >= 900;
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("invoiceDetailBody"));
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(wide_ ? 20 : 12, 8, wide_ ? 20 : 12, 0);
    outer->setSpacing(12);
    auto scrolling = [body](QWidget* inner) {
        auto* scroll = new QScrollArea(body);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(inner);
        return scroll;
    };
    auto column = [](QWidget* parent) {
        auto* layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 16);
        layout->setSpacing(12);
        return layout;
    };
    if (wide_) {
        outer->addWidget(invoiceHeaderCard(invoice, handlers));
        auto* columns = new QHBoxLayout;
        columns->setSpacing(16);
        auto* main = new QWidget;
        QVBoxLayout* mainColumn = column(main);
        mainColumn->addWidget(invoiceClientCard(invoice, handlers));
        mainColumn->addWidget(invoiceLinesCard(invoice, shown));
        if (invoice.paymentPlan)
            mainColumn->addWidget(invoicePlanCard(invoice, payments_, shown, installmentActions_.get()));
        mainColumn->addWidget(buildPayments(invoice));
        if (invoice.projectId) mainColumn->addWidget(buildCommunication(invoice));
        mainColumn->addStretch(1);
        auto* side = new QWidget;
        QVBoxLayout* sideColumn = column(side);
        sideColumn->addWidget(invoiceSummaryCard(invoice, shown));
        sideColumn->addWidget(actions);
        sideColumn->addStretch(1);
        columns->addWidget(scrolling(main), 1);
        QScrollArea* sideScroll = scrolling(side);
        sideScroll->setFixedWidth(std::clamp(int(width() * 0.28), 280, 380));
        columns->addWidget(sideScroll);
        outer->addLayout(columns, 1);
    } else {
        auto* inner = new QWidget;
        QVBoxLayout* single = column(inner);
        single->addWidget(invoiceHeaderCard(invoice, handlers));
        single->addWidget(invoiceClientCard(invoice, handlers));
        single->addWidget(invoiceLinesCard(invoice, shown));
        single->addWidget(invoiceSummaryCard(invoice, shown));
        if (invoice.paymentPlan)
            single->addWidget(invoicePlanCard(invoice, payments_, shown, installmentActions_.get()));
        single->addWidget(buildPayments(invoice));
        if (invoice.projectId) single->addWidget(buildCommunication(invoice));
        single->addWidget(actions);
        single->addStretch(1);
        outer->addWidget(scrolling(inner), 1);
    }
    return body;
}

void InvoiceDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (invoice_ && (width() >= 900) != wide_) present(*invoice_, nullptr, false);
}

QCoro::Task<> InvoiceDetailScreen::runStep(QString value) {
    if (value == u"dashboard")
        services_.go(QStringLiteral("/dashboard"));
    else if (value == u"send")
        co_await sendInvoice(false, true);
    else if (value == u"resend")
        co_await sendInvoice(true, false);
    else if (value == u"edit")
        openEditor();
    else if (value == u"preview" || value == u"download")
        co_await services_.exportPdf(this, invoiceId_, value == u"preview");
    else if (value == u"delete")
        co_await deleteInvoice();
    else if (value == u"activate")
        co_await activateInvoice();
    else if (value == u"pay")
        recordPayment();
    else if (value == u"plan")
        openPlan();
    else if (value == u"open")
        co_await paymentLink(true);
    else if (value == u"copy")
        co_await paymentLink(false);
    else if (value == u"text")
        co_await textPaymentLink();
    else if (value == u"qb")
        co_await exportToQuickBooks();
}

void InvoiceDetailScreen::openEditor() {
    // The editor is a page of the application: an embedding dialog closes first so that it opens on top.
    const auto push = services_.hooks.push;
    const QString location = QStringLiteral("/invoices/edit/") + invoiceId_;
    if (embedded_) closeEmbeddedScreenDialog(this);
    push(location, [] {});
}

void InvoiceDetailScreen::recordPayment() {
    // The payment page reports nothing back: the invoice and its payments are read again once it closes.
    QPointer<InvoiceDetailScreen> self(this);
    services_.hooks.push(QStringLiteral("/payment/") + invoiceId_, [self] {
        if (!self) return;
        self->container_.invalidate(invoiceProvider(self->invoiceId_));
        self->container_.invalidate(invoicePaymentsProvider(self->invoiceId_));
    });
}

void InvoiceDetailScreen::openPlan() {
    QPointer<InvoiceDetailScreen> self(this);
    services_.hooks.push(QStringLiteral("/payment-plan/") + invoiceId_, [self] {
        if (self) self->container_.invalidate(invoiceProvider(self->invoiceId_));
    });
}

QCoro::Task<> InvoiceDetailScreen::deleteInvoice() {
    QPointer<InvoiceDetailScreen> self(this);
    const AppLocalizations& texts = uiTexts();
    const bool confirmed = co_await services_.hooks.confirmDelete(this, texts.deleteInvoice(),
                                                                  texts.deleteInvoiceConfirmation());
    if (!self || !confirmed) co_return;
    try {
        auto call = container_.notifier(invoiceActionsProvider)->deleteInvoice(invoiceId_);
        co_await std::move(call);
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
        co_return;
    }
    if (!self) co_return;
    SnackBarHelper::showSuccess(this, texts.invoiceDeletedSuccess());
    services_.close();
}

QCoro::Task<> InvoiceDetailScreen::sendInvoice(bool resend, bool toBillTo) {
    if (!invoice_) co_return;
    QPointer<InvoiceDetailScreen> self(this);
    const Invoice invoice = *invoice_;
    std::optional<QString> email = invoice.clientEmail;
    std::optional<QString> name = invoice.clientName;
    if (toBillTo && invoice.billToType == u"account") {
        const QString accountEmail = invoiceDetailJsonText(invoice.billToAccount, "email");
        if (!accountEmail.isEmpty()) {
            email = accountEmail;
            const QString accountName = invoiceDetailJsonText(invoice.billToAccount, "name");
            if (!accountName.isEmpty()) name = accountName;
        }
    }
    SendInvoiceSetup setup;
    setup.clientEmail = email;
    setup.clientName = name;
    setup.isResend = resend;
    setup.invoiceId = invoiceId_;
    if (!invoice.invoiceNumber.isEmpty()) setup.invoiceNumber = invoice.invoiceNumber;
    const std::optional<SendInvoiceResult> answer = co_await services_.askSend(this, std::move(setup));
    if (!self || !answer) co_return;
    if (actionBar_) {
        actionBar_->setBusy(QStringLiteral("send"), true);
        actionBar_->setBusy(QStringLiteral("resend"), true);
    }
    try {
        auto prepare = services_.preparePdfs(this, invoiceId_, answer->sendBody.get());
        const Json extra = co_await std::move(prepare);
        if (!self) co_return;
        auto actions = container_.notifier(invoiceActionsProvider);
        if (resend) {
            auto call =
                actions->resendInvoice(invoiceId_, answer->cc, answer->customMessage, answer->email, extra);
            co_await std::move(call);
        } else {
            auto call =
                actions->sendInvoice(invoiceId_, answer->cc, answer->customMessage, answer->email, extra);
            co_await std::move(call);
        }
        if (self)
            SnackBarHelper::showSuccess(
                this, resend ? uiTexts().invoiceResentSuccess() : uiTexts().invoiceSentSuccess());
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
    }
    if (self && actionBar_) {
        actionBar_->setBusy(QStringLiteral("send"), false);
        actionBar_->setBusy(QStringLiteral("resend"), false);
    }
}

QCoro::Task<> InvoiceDetailScreen::activateInvoice() {
    QPointer<InvoiceDetailScreen> self(this);
    const AppLocalizations& texts = uiTexts();
    ConfirmationOptions options;
    options.title = texts.activateInvoice();
    options.message = texts.activateInvoiceConfirmation();
    options.confirmLabel = texts.activate();
    const std::optional<bool> confirmed = co_await ConfirmationDialog::show(this, options);
    if (!self || confirmed != true) co_return;
    try {
        auto call = container_.notifier(invoiceActionsProvider)->activateInvoice(invoiceId_);
        co_await std::move(call);
        if (self) SnackBarHelper::showSuccess(this, texts.invoiceActivatedSuccess());
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
    }
}

QCoro::Task<> InvoiceDetailScreen::exportToQuickBooks() {
    QPointer<InvoiceDetailScreen> self(this);
    const AppLocalizations& texts = uiTexts();
    const auto connectionValue = container_.read(quickBooksConnectionProvider);
    const auto* connection = connectionValue.valueOrNull();
    if (!connection || !connection->has_value() || !(*connection)->isFullyConnected()) {
        co_await services_.quickBooksNotConnected(this);
        co_return;
    }
    ConfirmationOptions options;
    options.title = texts.exportToQuickBooks();
    options.message = texts.syncInvoiceConfirm();
    options.confirmLabel = texts.exportToQuickBooks();
    const bool confirmed = co_await services_.confirm(this, options);
    if (!self || !confirmed) co_return;
    if (actionBar_) actionBar_->setBusy(QStringLiteral("qb"), true);
    try {
        auto call = container_.notifier(invoiceActionsProvider)->exportToQuickBooks(invoiceId_);
        co_await std::move(call);
        if (self) SnackBarHelper::showSuccess(this, texts.invoiceSyncedToQuickBooks());
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
    }
    if (self && actionBar_) actionBar_->setBusy(QStringLiteral("qb"), false);
}

QCoro::Task<> InvoiceDetailScreen::paymentLink(bool open) {
    QPointer<InvoiceDetailScreen> self(this);
    const QString step = open ? QStringLiteral("open") : QStringLiteral("copy");
    if (actionBar_) actionBar_->setBusy(step, true);
    try {
        auto call = container_.read(billingRepositoryProvider())->getPaymentLink(invoiceId_);
        const QString link = co_await std::move(call);
        if (!self) co_return;
        if (open) {
            const QUrl url(link);
            if (url.scheme() == u"https" || url.scheme() == u"http")
                services_.hooks.openWebPage(url);
            else
                SnackBarHelper::showError(this, QStringLiteral("Failed to open payment link"));
        } else {
            ClipboardHelper::copy(this, link);
        }
    } catch (...) {
        if (self) SnackBarHelper::showError(this, invoicePaymentLinkError(std::current_exception()));
    }
    if (self && actionBar_) actionBar_->setBusy(step, false);
}

QCoro::Task<> InvoiceDetailScreen::textPaymentLink() {
    QPointer<InvoiceDetailScreen> self(this);
    const QString step = QStringLiteral("text");
    if (actionBar_) actionBar_->setBusy(step, true);
    try {
        auto call = container_.read(billingRepositoryProvider())->textPaymentLink(invoiceId_);
        const QString code = co_await std::move(call);
        if (!self) co_return;
        const QString text = SmsL10n::smsInvoiceResult(uiTexts(), code);
        if (code == u"sent")
            SnackBarHelper::showInfo(this, text);
        else
            SnackBarHelper::showError(this, text);
    } catch (...) {
        if (self) SnackBarHelper::showError(this, invoicePaymentLinkError(std::current_exception()));
    }
    if (self && actionBar_) actionBar_->setBusy(step, false);
}

QCoro::Task<> InvoiceDetailScreen::editDueDate() {
    if (!invoice_) co_return;
    QPointer<InvoiceDetailScreen> self(this);
    const DateTime due = invoice_->dueDate.toLocal();
    const std::optional<QDate> picked =
        services_.pickDueDate(this, QDate(due.year(), due.month(), due.day()));
    if (!picked || !self) co_return;
    Json body = Json::object();
    body["due_date"] = picked->toString(Qt::ISODate).toStdString();
    try {
        auto call = container_.notifier(invoiceActionsProvider)->updateInvoice(invoiceId_, body);
        co_await std::move(call);
        if (self) SnackBarHelper::showSuccess(this, uiTexts().dueDateUpdated());
    } catch (...) {
        if (self) SnackBarHelper::showError(this, uiTexts().dueDateUpdateFailed());
    }
}

}  // namespace hm
