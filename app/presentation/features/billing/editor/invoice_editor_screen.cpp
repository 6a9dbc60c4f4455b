#include "presentation/features/billing/editor/invoice_editor_screen.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/services/storage_service.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/crm/client.h"
#include "data/models/project/project.h"
#include "data/models/project/project_extensions.h"
#include "data/models/quotes/order.h"
#include "data/repositories/billing_repository.h"
#include "data/repositories/calendar_repository.h"
#include "data/repositories/crm_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/invoice_actions.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/accounts/account_navigation.h"
#include "presentation/features/billing/editor/invoice_attachments_section.h"
#include "presentation/features/billing/editor/invoice_editor_l10n.h"
#include "presentation/features/billing/editor/invoice_editor_model.h"
#include "presentation/features/billing/editor/invoice_line_row.h"
#include "presentation/features/billing/editor/invoice_tax_section.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/features/quotes/quote_photo_picker.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/state/document_settings_state.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

void InvoiceEditorServices::fillDefaults(state::ProviderContainer&) {
    if (!close) close = [] { AccountNavigation::shell().close(std::any()); };
    if (!today) today = [] { return QDate::currentDate(); };
    if (!pickDate) pickDate = &DateRangeField::calendarPicker;
    if (!pickFile) {
        pickFile = [](QWidget* context) -> QCoro::Task<std::optional<PickedInvoiceFile>> {
            const QString path = QFileDialog::getOpenFileName(context);
            if (path.isEmpty()) co_return std::nullopt;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) co_return std::nullopt;
            co_return PickedInvoiceFile{QFileInfo(path).fileName(), file.readAll()};
        };
    }
    if (!upload) {
        upload = [](QByteArray bytes, QString fileName, QString folder) -> QCoro::Task<QString> {
            StorageService storage;
            co_return co_await storage.uploadBytes(bytes, fileName, folder);
        };
    }
    if (!pickPhotos) pickPhotos = &pickQuotePhotos;
    if (!openLink) openLink = [](const QUrl& url) { AccountNavigation::shell().openLink(url); };
}

InvoiceEditorScreen::InvoiceEditorScreen(state::ProviderContainer& container, InvoiceEditorParams params,
                                         InvoiceEditorServices services, QWidget* parent)
    : QWidget(parent), container_(container), services_(std::move(services)) {
    setObjectName(QStringLiteral("InvoiceEditorScreen"));
    services_.fillDefaults(container_);
    InvoiceEditorModel::Start start;
    start.invoiceId = params.invoiceId;
    start.orderId = params.orderId;
    start.clientId = params.clientId;
    start.projectId = params.projectId;
    start.today = services_.today();
    const auto settingsValue = container_.read(userSettingsProvider);
    if (const UserSettings* settings = settingsValue.valueOrNull())
        start.settingsCurrency = settings->currency;
    model_ = std::make_unique<InvoiceEditorModel>(start);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* title = new QLabel(model_->isEditing() ? uiTexts().editInvoice() : uiTexts().newInvoice(), this);
    title->setObjectName(QStringLiteral("invoiceEditorTitle"));
    title->setContentsMargins(20, 12, 12, 8);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    page->addWidget(title);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    page->addWidget(scroll_, 1);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("invoiceSaveBar"));
    bar->setStyleSheet(QStringLiteral("#invoiceSaveBar { background: %1; border-top: 1px solid %2; }")
                           .arg(hmColors(this)[u"surface"].name(), hmColors(this)[u"line"].name()));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(20, 10, 20, 10);
    barRow->addStretch(1);
    save_ = new QPushButton(glyphIcon(0xe161, 18, Qt::white), uiTexts().save(), bar);
    save_->setObjectName(QStringLiteral("invoiceSaveButton"));
    save_->setProperty("hmVariant", QStringLiteral("filled"));
    save_->setCursor(Qt::PointingHandCursor);
    save_->setMinimumWidth(160);
    connect(save_, &QPushButton::clicked, this, [this] { submit(); });
    barRow->addWidget(save_);
    barRow->addStretch(1);
    page->addWidget(bar);
    new FormShortcutsWrapper(this, {[this] { submit(); }, [] {}});

    rebuild();
    if (model_->isEditing()) {
        loadInvoice();
        return;
    }
    loadDefaults();
    if (model_->projectId)
        loadProjectData();
    else if (!model_->clientId && !model_->orderId())
        preselectOnlyOpenJob();
    if (model_->orderId()) loadOrderLines();
}

InvoiceEditorScreen::~InvoiceEditorScreen() = default;

bool InvoiceEditorScreen::moneyShown() const {
    return container_.read(financialVisibilityProvider);
}

QString InvoiceEditorScreen::money(double amount) const {
    return moneyShown() ? quoteMoneyText(model_->currencyCode(), amount) : QStringLiteral("***");
}

QString InvoiceEditorScreen::companyId() const {
    const auto& user = container_.read(authProvider).user;
    return user && user->company ? user->company->id : QString();
}

void InvoiceEditorScreen::setBusy(bool busy) {
    busy_ = busy;
    rebuild();
}

QCoro::Task<> InvoiceEditorScreen::loadInvoice() {
    QPointer<InvoiceEditorScreen> self(this);
    setBusy(true);
    try {
        const Invoice invoice =
            co_await state::loadedValue(container_, invoiceProvider(*model_->invoiceId()));
        if (!self) co_return;
        bool mayEditPaid = false;
        if (invoice.status == InvoiceStatus::paid) {
            try {
                const InvoiceSettings settings =
                    co_await state::loadedValue(container_, invoiceSettingsProvider);
                mayEditPaid = settings.editPaidInvoices;
            } catch (...) {
            }
            if (!self) co_return;
        }
        if ((invoice.status == InvoiceStatus::paid && !mayEditPaid) ||
            invoice.status == InvoiceStatus::cancelled) {
            SnackBarHelper::showWarning(this, uiTexts().paidCancelledInvoicesCannotBeEdited());
            setBusy(false);
            services_.close();
            co_return;
        }
        model_->loadInvoice(invoice);
        if (model_->lines().empty()) model_->addLine();
    } catch (...) {
        if (!self) co_return;
        SnackBarHelper::showError(this,
                                  uiTexts().invoiceLoadError(friendlyErrorMessage(std::current_exception())));
    }
    if (self) setBusy(false);
}

QCoro::Task<> InvoiceEditorScreen::loadDefaults() {
    QPointer<InvoiceEditorScreen> self(this);
    Json defaults = Json::object();
    try {
        auto repository = container_.read(billingRepositoryProvider());
        auto call = repository->getInvoiceDefaults(model_->projectId);
        defaults = co_await std::move(call);
    } catch (...) {
        co_return;
    }
    if (!self || !defaults.is_object() || defaults.empty()) co_return;
    model_->applyDefaults(defaults);
    rebuild();
}

QCoro::Task<> InvoiceEditorScreen::loadProjectData() {
    if (projectLoadStarted_ || !model_->projectId) co_return;
    projectLoadStarted_ = true;
    QPointer<InvoiceEditorScreen> self(this);
    setBusy(true);
    try {
        const Project project =
            co_await state::loadedValue(container_, projectDetailProvider(*model_->projectId));
        if (!self) co_return;
        model_->clientId = project.clientId.isEmpty() ? std::nullopt : std::optional(project.clientId);
        model_->clientName = project.client ? std::optional(project.client->name) : std::nullopt;
        model_->projectName = projectName(project);
        model_->notes = localizedTitle(project, projectTexts());
        if (project.client) applyClientRecord(*project.client);
    } catch (...) {
    }
    if (self) setBusy(false);
}

QCoro::Task<> InvoiceEditorScreen::preselectOnlyOpenJob() {
    QPointer<InvoiceEditorScreen> self(this);
    try {
        const QList<Project> jobs =
            co_await state::loadedValue(container_, projectsSearchProvider(ProjectsSearchKey{}));
        if (!self || jobs.size() != 1 || isClosed(jobs.front())) co_return;
        if (userChose_ || model_->projectId || model_->clientId) co_return;
        const Project& job = jobs.front();
        model_->chooseClient(job.clientId, job.client ? std::optional(job.client->name) : std::nullopt);
        model_->chooseProject(job.id, projectName(job));
        if (job.client) applyClientRecord(*job.client);
        rebuild();
    } catch (...) {
    }
}

QCoro::Task<> InvoiceEditorScreen::preselectClientOnlyOpenJob(QString clientId) {
    QPointer<InvoiceEditorScreen> self(this);
    try {
        const QList<Project> jobs =
            co_await state::loadedValue(container_, projectsSearchProvider(ProjectsSearchKey{clientId, {}}));
        if (!self || jobs.size() != 1 || isClosed(jobs.front())) co_return;
        if (model_->projectId || model_->clientId != clientId) co_return;
        model_->chooseProject(jobs.front().id, projectName(jobs.front()));
        rebuild();
    } catch (...) {
    }
}

QCoro::Task<> InvoiceEditorScreen::loadOrderLines() {
    QPointer<InvoiceEditorScreen> self(this);
    try {
        auto repository = container_.read(calendarRepositoryProvider());
        auto call = repository->getOrder(*model_->orderId());
        const Order order = co_await std::move(call);
        if (!self || !order.lineItems || order.lineItems->empty()) co_return;
        std::vector<InvoiceLineItem> items;
        for (const JsonValue& value : *order.lineItems) {
            try {
                items.push_back(InvoiceLineItem::fromJson(value.get()));
            } catch (...) {
            }
        }
        model_->takeOverOrderLines(items, order.currency);
        rebuild();
    } catch (...) {
    }
}

QCoro::Task<> InvoiceEditorScreen::loadClientAccount(QString clientId) {
    QPointer<InvoiceEditorScreen> self(this);
    try {
        const Client client = co_await state::loadedValue(container_, clientDetailProvider(clientId));
        if (!self || model_->clientId != clientId) co_return;
        applyClientRecord(client);
        rebuild();
    } catch (...) {
    }
}

void InvoiceEditorScreen::applyClientRecord(const Client& client) {
    model_->updateBillToFromClient(client.accountId, client.accountName);
}

void InvoiceEditorScreen::chooseClient(std::optional<QString> id, std::optional<QString> name) {
    userChose_ = true;
    model_->chooseClient(id, name);
    rebuild();
    if (!id || id->isEmpty()) return;
    // The selector reports a client without its account: the record tells whom to bill.
    loadClientAccount(*id);
    preselectClientOnlyOpenJob(*id);
}

void InvoiceEditorScreen::chooseBillTo(const QString& type) {
    model_->chooseBillTo(type);
    rebuild();
}

void InvoiceEditorScreen::addLine() {
    model_->addLine();
    rebuild();
}

void InvoiceEditorScreen::removeLine(int index) {
    model_->removeLine(index);
    rebuild();
}

void InvoiceEditorScreen::refreshFigures() {
    model_->recalculateTax();
    if (subtotalLabel_) subtotalLabel_->setText(money(model_->subtotal()));
    if (taxLabel_) taxLabel_->setText(money(model_->taxAmount()));
    if (discountLabel_) discountLabel_->setText(money(-model_->discount()));
    if (totalLabel_) {
        totalLabel_->setText(money(model_->total()));
        const bool negative = model_->total() < 0;
        styleLabel(totalLabel_, TextRole::headlineSmall, negative ? hmColors(this)[u"danger"] : QColor(),
                   QFont::Bold);
    }
    if (taxSection_) taxSection_->refreshAmount();
    save_->setEnabled(moneyShown() && !busy_);
}

void InvoiceEditorScreen::rebuild() {
    const int scrollY = scroll_->verticalScrollBar()->value();
    rows_.clear();
    QWidget* old = scroll_->takeWidget();
    scroll_->setWidget(buildBody());
    if (old) old->deleteLater();
    scroll_->verticalScrollBar()->setValue(scrollY);
    refreshFigures();
}

int InvoiceEditorScreen::lineSpace() const {
    return std::min((width() > 0 ? width() : 1000) - 32, 760) - 32;
}

void InvoiceEditorScreen::resizeEvent(QResizeEvent* event) {
    const bool wasWide = InvoiceLineRow::isWide(lastLineSpace_);
    QWidget::resizeEvent(event);
    lastLineSpace_ = lineSpace();
    // The lines change between cards and rows at 720.
    if (wasWide != InvoiceLineRow::isWide(lastLineSpace_)) rebuild();
}

QCoro::Task<> InvoiceEditorScreen::submit() {
    if (busy_) co_return;
    showErrors_ = true;
    bool linesValid = true;
    for (const QPointer<InvoiceLineRow>& row : std::as_const(rows_)) {
        if (row && !row->validate()) linesValid = false;
    }
    const QList<InvoiceEditorIssue> issues = model_->issues();
    if (!linesValid) {
        rebuild();
        for (const QPointer<InvoiceLineRow>& row : std::as_const(rows_)) {
            if (row) row->validate();
        }
        co_return;
    }
    for (const InvoiceEditorIssue& issue : issues) {
        if (issue.field == u"lines") {
            SnackBarHelper::showWarning(this, uiTexts().pleaseAddLineItem());
            co_return;
        }
    }
    for (const InvoiceEditorIssue& issue : issues) {
        if (issue.field == u"client") {
            rebuild();
            SnackBarHelper::showWarning(this, uiTexts().pleaseSelectClient());
            co_return;
        }
        if (issue.field == u"total") {
            rebuild();
            SnackBarHelper::showWarning(this, InvoiceEditorL10n(uiTexts()).invoiceNegativeTotal());
            co_return;
        }
    }
    QPointer<InvoiceEditorScreen> self(this);
    const bool editing = model_->isEditing();
    setBusy(true);
    std::exception_ptr failure;
    try {
        auto actions = container_.notifier(invoiceActionsProvider);
        if (editing) {
            auto call = actions->updateInvoice(*model_->invoiceId(), model_->body());
            co_await std::move(call);
        } else {
            auto call = actions->createInvoice(model_->body());
            co_await std::move(call);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        SnackBarHelper::showError(this, uiTexts().invoiceSaveError(friendlyErrorMessage(failure)));
        setBusy(false);
        co_return;
    }
    SnackBarHelper::showSuccess(
        this, editing ? uiTexts().invoiceUpdatedSuccessfully() : uiTexts().invoiceCreatedSuccessfully());
    busy_ = false;
    services_.close();
}

QCoro::Task<> InvoiceEditorScreen::pickAndUploadAttachment() {
    QPointer<InvoiceEditorScreen> self(this);
    const std::optional<PickedInvoiceFile> file = co_await services_.pickFile(this);
    if (!self || !file || file->bytes.isEmpty()) co_return;
    uploading_ = true;
    rebuild();
    try {
        const QString url = co_await services_.upload(file->bytes, file->name, QStringLiteral("invoices"));
        if (!self) co_return;
        Json attachment = Json::object();
        attachment["name"] = file->name.toStdString();
        attachment["url"] = url.toStdString();
        attachment["size"] = file->bytes.size();
        attachment["mime_type"] = invoiceAttachmentMimeType(file->name).toStdString();
        model_->attachments.emplace_back(std::move(attachment));
    } catch (...) {
        if (!self) co_return;
        SnackBarHelper::showError(this, uiTexts().uploadError());
    }
    uploading_ = false;
    rebuild();
}

QCoro::Task<> InvoiceEditorScreen::pickJobPhotos() {
    if (!model_->projectId) co_return;
    QPointer<InvoiceEditorScreen> self(this);
    QList<ProjectFile> photos;
    try {
        auto repository = container_.read(crmRepositoryProvider());
        auto call = repository->getProjectFiles(*model_->projectId);
        const ProjectFilesResponse tree = co_await std::move(call);
        for (const ProjectFile& file : tree.files) {
            if (file.isImage) photos.append(file);
        }
        for (const ProjectFolder& folder : tree.folders) {
            for (const ProjectFile& file : folder.files) {
                if (file.isImage) photos.append(file);
            }
        }
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
        co_return;
    }
    if (!self) co_return;
    std::stable_sort(photos.begin(), photos.end(), [](const ProjectFile& a, const ProjectFile& b) {
        const qint64 left = a.createdAt ? a.createdAt->microsecondsSinceEpoch() : 0;
        const qint64 right = b.createdAt ? b.createdAt->microsecondsSinceEpoch() : 0;
        return left < right;
    });
    QStringList preselected;
    for (const JsonValue& attachment : model_->attachments) {
        const Json& json = attachment.get();
        if (json.is_object() && json.contains("project_file_id") && !json["project_file_id"].is_null()) {
            const Json& id = json["project_file_id"];
            preselected << (id.is_string() ? QString::fromStdString(id.get<std::string>())
                                           : QString::fromStdString(id.dump()));
        }
    }
    const std::optional<QStringList> picked = co_await services_.pickPhotos(this, photos, preselected);
    if (!self || !picked) co_return;
    QStringList shown;
    for (const ProjectFile& photo : photos) shown << photo.id;
    std::erase_if(model_->attachments, [&](const JsonValue& attachment) {
        const Json& json = attachment.get();
        if (!json.is_object() || !json.contains("project_file_id") || json["project_file_id"].is_null())
            return false;
        const Json& id = json["project_file_id"];
        const QString text = id.is_string() ? QString::fromStdString(id.get<std::string>())
                                            : QString::fromStdString(id.dump());
        return shown.contains(text) && !picked->contains(text);
    });
    for (const ProjectFile& photo : photos) {
        if (!picked->contains(photo.id) || preselected.contains(photo.id)) continue;
        Json attachment = Json::object();
        attachment["project_file_id"] = photo.id.toStdString();
        attachment["name"] = photo.originalName.toStdString();
        attachment["url"] = photo.url.toStdString();
        attachment["size"] = photo.size ? Json(*photo.size) : Json(nullptr);
        attachment["mime_type"] = photo.mimeType ? Json(photo.mimeType->toStdString()) : Json(nullptr);
        model_->attachments.emplace_back(std::move(attachment));
    }
    rebuild();
}

}  // namespace hm
