#include "presentation/features/quotes/quote_form_screen.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config/features.h"
#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/state/watcher.h"
#include "data/datasources/catalog_datasource.h"
#include "data/datasources/job_agents_api.h"
#include "data/datasources/quote_templates_datasource.h"
#include "data/models/company.h"
#include "data/models/project/project_extensions.h"
#include "data/repositories/crm_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/company/company_details_state.h"
#include "data/state/crm/pricing_settings_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/quotes_state.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/selectors/client_selector_field.h"
#include "presentation/common/selectors/project_selector_field.h"
#include "presentation/common/selectors/project_selector_source.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/accounts/account_navigation.h"
#include "presentation/features/job_agents/estimate_draft_sheet.h"
#include "presentation/features/project_form/account_contacts_picker.h"
#include "presentation/features/quotes/catalog_line_picker.h"
#include "presentation/features/quotes/installment_edit_dialog.h"
#include "presentation/features/quotes/quote_area_name_dialog.h"
#include "presentation/features/quotes/quote_form_model.h"
#include "presentation/features/quotes/quote_line_row.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/features/quotes/quote_tax_defaults.h"
#include "presentation/features/quotes/quote_template_selector.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

using L = AppLocalizations;

namespace {

// How far beyond the visible part of the page line rows are built ahead of the scrolling.
constexpr int kQuoteRowsBuildMargin = 300;
// The height of a line row before one like it was built and measured.
constexpr int kQuoteRowExpectedHeight = 260;

}  // namespace

void QuoteFormServices::fillDefaults(state::ProviderContainer& container) {
    if (!close) close = AccountNavigation::shell().close;
    if (!currentUser) currentUser = [&container] { return container.read(authProvider).user; };
    if (!now) now = [] { return QDateTime::currentDateTime(); };
    if (!create) {
        create = [&container](QuoteFields fields) {
            return container.notifier(quotesProvider)->createQuote(std::move(fields));
        };
    }
    if (!update) {
        update = [&container](QString id, QString projectId, QuoteChanges changes) {
            return container.notifier(quotesProvider)
                ->updateQuote(std::move(id), std::move(projectId), std::move(changes));
        };
    }
    if (!pickDate) pickDate = &DateRangeField::calendarPicker;
    if (!editInstallment) editInstallment = &InstallmentEditDialog::ask;
    if (!promptAreaName) promptAreaName = &askQuoteAreaName;
    if (!confirm)
        confirm = [](QWidget* context, ConfirmationOptions options) {
            return ConfirmationDialog::show(context, std::move(options));
        };
    if (!pickTemplate) {
        pickTemplate = [&container](QWidget* context, std::vector<QuoteTemplateItem> items) {
            QuoteTemplateSelectorServices selector;
            selector.source = container.read(quoteTemplatesDataSourceProvider());
            return QuoteTemplateSelector::show(context, std::move(items), std::move(selector));
        };
    }
    if (!draftLines) {
        draftLines = [&container](QWidget* context, std::optional<QString> description, QString title,
                                  std::optional<QString> projectId) {
            std::shared_ptr<JobAgentsApi> api = container.read(jobAgentsApiProvider());
            EstimateDraftRunner run = [api](QString language, QList<EstimateDraftPhoto> photos,
                                            std::optional<QString> job, QString scope) {
                return api->draftEstimate(std::move(language), std::move(photos), std::move(job),
                                          std::move(scope));
            };
            return showEstimateDraftSheet(context, std::move(description), std::move(title),
                                          std::move(projectId), std::move(run));
        };
    }
    if (!pickCatalogItem) {
        pickCatalogItem = [&container](QWidget* context, QString currency) {
            std::shared_ptr<CatalogDataSource> source = container.read(catalogDataSourceProvider());
            CatalogItemsLoader load = [source](QString query) { return source->items(std::move(query)); };
            return CatalogLinePicker::show(context, std::move(load), std::move(currency), [] {
                if (shellTargetRouter().push) shellTargetRouter().push(QStringLiteral("/catalog"));
            });
        };
    }
    if (!loadTeam) {
        loadTeam = [&container](QString companyId,
                                std::function<void(state::AsyncValue<QList<TeamMember>>)> publish) {
            [](state::ProviderContainer* owner, QString id,
               std::function<void(state::AsyncValue<QList<TeamMember>>)> done) -> QCoro::Task<void> {
                try {
                    auto load = state::loadedValue(*owner, teamMembersProvider(id));
                    QList<TeamMember> members = co_await std::move(load);
                    done(state::AsyncValue<QList<TeamMember>>::data(std::move(members)));
                } catch (...) {
                    done(state::AsyncValue<QList<TeamMember>>::error(std::current_exception()));
                }
            }(&container, std::move(companyId), std::move(publish));
        };
    }
}

QuoteFormScreen::QuoteFormScreen(state::ProviderContainer& container, std::optional<QString> projectId,
                                 std::optional<Quote> quote, QuoteFormServices services, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , services_(std::move(services))
    , figures_(std::make_unique<FigureLabels>()) {
    setObjectName(QStringLiteral("QuoteFormScreen"));
    services_.fillDefaults(container_);
    QuoteFormModel::Start start;
    start.quote = quote;
    start.projectId = projectId;
    start.now = services_.now();
    const state::AsyncValue<UserSettings> settings = container_.read(userSettingsProvider);
    if (const UserSettings* loaded = settings.valueOrNull()) {
        start.settingsCurrency = loaded->currency;
        start.metric = loaded->measurementUnit == u"metric";
    }
    model_ = std::make_unique<QuoteFormModel>(start);
    if (quote && quote->project && quote->project->client)
        model_->jobClientName = quote->project->client->name;
    if (quote && quote->client) model_->clientName = quote->client->name;

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* appBar = new QWidget(this);
    auto* appRow = new QHBoxLayout(appBar);
    appRow->setContentsMargins(20, 12, 12, 8);
    auto* title = new QLabel(
        isEditing() ? uiText(&L::editQuote, "Edit Estimate") : uiText(&L::newQuote, "New Estimate"), appBar);
    title->setObjectName(QStringLiteral("QuoteFormTitle"));
    styleLabel(title, TextRole::titleLarge, {}, 600);
    appRow->addWidget(title, 1);
    page->addWidget(appBar);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The page never scrolls sideways: on a narrow window the cards take the window's width.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->addWidget(scroll_, 1);
    // Rows scrolled into view are built before the frame that shows them.
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildRowsInView(); });
    page->addWidget(buildBar());
    rebuild();
    new FormShortcutsWrapper(this, {[this] { submit(); }, [] {}});
    watchCompany();
    if (model_->projectId) {
        loadJobParty(std::nullopt);
    } else if (!isEditing()) {
        preselectOnlyOpenJob(std::nullopt);
    }
    if (!isEditing()) watchExpiry();
    if (model_->paymentTerms == u"installments") {
        model_->calculateInstallments();
        refreshFigures();
    }
}

QuoteFormScreen::~QuoteFormScreen() = default;

bool QuoteFormScreen::isEditing() const {
    return model_->isEditing();
}

int QuoteFormScreen::formPadding(int width) {
    return width > 1100 ? (width - 1100) / 2 : 16;
}

bool QuoteFormScreen::moneyShown() const {
    return container_.read(financialVisibilityProvider);
}

QString QuoteFormScreen::money(double amount) const {
    return moneyShown() ? quoteMoneyText(model_->currency(), amount) : QStringLiteral("***");
}

QString QuoteFormScreen::moneyAlways(double amount) const {
    return quoteMoneyText(model_->currency(), amount);
}

void QuoteFormScreen::watchCompany() {
    auto* watcher = new state::Watcher(this);
    std::optional<AuthUser> user = services_.currentUser();
    const QString companyId = user && user->company ? user->company->id : QString();
    if (companyId.isEmpty()) return;
    watcher->watch(
        container_, companyDetailsProvider(companyId), [this](const state::AsyncValue<Company>& value) {
            const Company* company = value.valueOrNull();
            if (!company) return;
            QuoteCompanyTaxes taxes;
            taxes.enabled = company->taxesEnabled;
            taxes.rates = {company->materialTaxRate,     company->laborTaxRate,
                           company->installationTaxRate, company->fabricationTaxRate,
                           company->deliveryTaxRate,     company->otherTaxRate};
            const bool changed = !model_->companyTaxes() || model_->companyTaxes()->enabled != taxes.enabled;
            model_->setCompanyTaxes(taxes);
            // New rates reach the lines' badges even when the page keeps its shape.
            if (changed) {
                rebuild();
            } else {
                refreshFigures();
            }
        });
    if (!taxLoadStarted_) {
        taxLoadStarted_ = true;
        loadTaxDefaults(companyId);
    }
}

QCoro::Task<> QuoteFormScreen::loadTaxDefaults(QString companyId) {
    QPointer<QuoteFormScreen> self(this);
    const QuoteTaxDefaults defaults = co_await loadQuoteTaxDefaults(container_, companyId);
    if (!self) co_return;
    model_->applyTaxDefaults(defaults.taxAllLines, defaults.taxMaterialLines, defaults.defaultRate);
    rebuild();
}

void QuoteFormScreen::watchExpiry() {
    // A watcher rather than an awaited read: it ends with the page, so a late answer changes nothing.
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, pricingSettingsProvider,
                   [this](const state::AsyncValue<std::optional<PricingSettings>>& value) {
                       if (expiryApplied_ || value.isLoading()) return;
                       const std::optional<PricingSettings>* pricing = value.valueOrNull();
                       if (!pricing) return;
                       expiryApplied_ = true;
                       if (!*pricing || (*pricing)->quoteExpirationDays <= 0 || model_->validUntil) return;
                       model_->validUntil =
                           services_.now().addSecs((*pricing)->quoteExpirationDays * 86400).date();
                       QMetaObject::invokeMethod(
                           this, [this] { rebuild(); }, Qt::QueuedConnection);
                   });
}

void QuoteFormScreen::chooseProject(const std::optional<Project>& project) {
    const bool changed = model_->chooseJob(project);
    // Any load under way belongs to an older choice.
    if (!project || changed) ++projectLoad_;
    rebuild();
    if (changed) loadJobParty(project);
}

void QuoteFormScreen::chooseClient(const std::optional<ClientChoice>& choice) {
    model_->clientId = choice ? std::optional<QString>(choice->id) : std::nullopt;
    model_->clientName = choice ? std::optional<QString>(choice->name) : std::nullopt;
    if (choice) preselectOnlyOpenJob(choice->id);
}

void QuoteFormScreen::chooseBillTo(const QString& kind) {
    model_->billToType = kind;
    QMetaObject::invokeMethod(
        this, [this] { rebuild(); }, Qt::QueuedConnection);
    if (kind == u"account" && model_->billToAccountId.value_or(QString()).isEmpty() && model_->projectId) {
        loadJobParty(std::nullopt);
    }
}

QCoro::Task<> QuoteFormScreen::loadJobParty(std::optional<Project> job) {
    QPointer<QuoteFormScreen> self(this);
    const quint64 generation = ++projectLoad_;
    const std::shared_ptr<CrmRepository> repository = container_.read(crmRepositoryProvider());
    try {
        Project loaded;
        if (job) {
            loaded = *job;
        } else {
            if (!model_->projectId) co_return;
            auto call = repository->getProject(*model_->projectId);
            loaded = co_await std::move(call);
            // A later choice of job wins over this slower answer.
            if (!self || generation != projectLoad_) co_return;
            model_->jobTitle = loaded.title;
            model_->jobDescription = loaded.description;
        }
        std::optional<Client> client = loaded.client;
        if (!client && !loaded.clientId.isEmpty()) {
            auto call = repository->getClient(loaded.clientId);
            client = co_await std::move(call);
        }
        if (!self || generation != projectLoad_) co_return;
        model_->applyJobParty(loaded, client);
        rebuild();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Error loading project bill-to info: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> QuoteFormScreen::preselectOnlyOpenJob(std::optional<QString> clientId) {
    QPointer<QuoteFormScreen> self(this);
    try {
        auto load = state::loadedValue(
            container_, projectsSearchProvider(ProjectsSearchKey{clientId.value_or(QString()), {}}));
        const QList<Project> jobs = co_await std::move(load);
        if (!self || jobs.size() != 1 || isClosed(jobs.front()) || model_->projectId) co_return;
        // The user's own choice since the request always wins.
        if (clientId ? model_->clientId != clientId : model_->clientId.has_value()) co_return;
        chooseProject(jobs.front());
    } catch (...) {
    }
}

void QuoteFormScreen::addLine() {
    model_->addLine();
    rebuild();
}

void QuoteFormScreen::rebuild() {
    layoutKey_ = layoutKey();
    const int scrollY = scroll_->verticalScrollBar()->value();
    *figures_ = FigureLabels{};
    // The line rows are the costly part of the page: they stay in their list, which stays in the body, so
    // a rebuild only builds the rows whose line changed. Crossing the narrow width changes every row and
    // the lines card itself, which only a new body gives.
    const bool narrow = pageWidth() < 600;
    if (body_ && narrow == bodyNarrow_) {
        refreshBody();
    } else {
        rows_.clear();
        QWidget* old = scroll_->takeWidget();
        scroll_->setWidget(buildBody());
        if (old) old->deleteLater();
        // Built once the list sits in the page: every widget moved into a new parent takes its style again,
        // which for the rows would be paid once per step of the way up.
        syncLineRows();
    }
    scroll_->verticalScrollBar()->setValue(scrollY);
    buildRowsInView();
    refreshFigures();
}

QWidget* QuoteFormScreen::buildBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("quoteFormBody"));
    body->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(body);
    const int side = formPadding(width() > 0 ? width() : 1000);
    column->setContentsMargins(side, 16, side, 32);
    column->setSpacing(16);
    column->addWidget(buildDetailsCard());
    column->addWidget(buildLinesCard());
    column->addWidget(buildDiscountCard());
    column->addWidget(buildTotalsCard());
    column->addWidget(buildPaymentCard());
    if (isEditing()) column->addWidget(buildStatusCard());
    column->addWidget(buildNotesCard());
    column->addStretch(1);
    body_ = body;
    bodyNarrow_ = pageWidth() < 600;
    return body;
}

namespace {

// Puts `fresh` where the widget at `index` of `column` was; the old one leaves the page at once, so
// nothing finds it before it is deleted.
void swapQuoteFormWidget(QBoxLayout* column, int index, QWidget* fresh) {
    QWidget* old = column->itemAt(index)->widget();
    column->insertWidget(index, fresh);
    column->removeWidget(old);
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
}

}  // namespace

void QuoteFormScreen::refreshBody() {
    auto* column = static_cast<QVBoxLayout*>(body_->layout());
    const int side = formPadding(width() > 0 ? width() : 1000);
    column->setContentsMargins(side, 16, side, 32);
    int index = 0;
    swapQuoteFormWidget(column, index++, buildDetailsCard());
    ++index;  // the lines card stays
    swapQuoteFormWidget(linesColumn_, 0, buildAreaChips());
    syncLineRows();
    swapQuoteFormWidget(linesColumn_, 2, buildLineActions());
    swapQuoteFormWidget(column, index++, buildDiscountCard());
    swapQuoteFormWidget(column, index++, buildTotalsCard());
    swapQuoteFormWidget(column, index++, buildPaymentCard());
    if (isEditing()) swapQuoteFormWidget(column, index++, buildStatusCard());
    swapQuoteFormWidget(column, index++, buildNotesCard());
}

void QuoteFormScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The page has its real height now: the rows it shows are built before its first frame.
    buildRowsInView();
}

bool QuoteFormScreen::eventFilter(QObject* watched, QEvent* event) {
    // The list moved or changed height: other rows may have come into view.
    if (watched == lineList_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        queueRowsInView();
    return QWidget::eventFilter(watched, event);
}

void QuoteFormScreen::queueRowsInView() {
    if (rowsInViewQueued_) return;
    rowsInViewQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { buildRowsInView(); }, Qt::QueuedConnection);
}

void QuoteFormScreen::buildRowsInView() {
    rowsInViewQueued_ = false;
    if (!lineList_ || rows_.isEmpty()) return;
    const bool placed = lineList_->isVisible() && lineList_->width() > 0;
    const int width = placed ? lineList_->width() : linesInnerWidth(pageWidth());
    if (width != rowHeightsWidth_) {
        rowHeights_.clear();
        rowHeightsWidth_ = width;
    }
    auto measure = [this, width](QuoteLineRow* row) {
        row->ensurePolished();
        const int measured = row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
        rowHeights_.insert(row->heightKey(), measured);
    };
    for (const QPointer<QuoteLineRow>& row : std::as_const(rows_)) {
        if (row && row->isBuilt() && !rowHeights_.contains(row->heightKey())) measure(row);
    }
    // Before the list has its place the lines are taken to start at the top of the page: that builds a
    // few rows too many, never one too few.
    const int listTop = placed && body_ ? lineList_->mapTo(body_, QPoint()).y() : 0;
    const int scrolled = scroll_->verticalScrollBar()->value();
    const int viewTop = scrolled - kQuoteRowsBuildMargin;
    const int viewBottom =
        scrolled + std::max(scroll_->viewport()->height(), height()) + kQuoteRowsBuildMargin;
    const int spacing = lineList_->layout()->spacing();
    auto expectedHeight = [this](const QuoteLineRow* row) {
        return rowHeights_.value(row->heightKey(), kQuoteRowExpectedHeight);
    };
    // A built row can be taller or shorter than expected, which moves the rows after it: place them again.
    bool builtOne = true;
    while (builtOne) {
        builtOne = false;
        int y = listTop;
        for (const QPointer<QuoteLineRow>& row : std::as_const(rows_)) {
            if (!row) continue;
            if (y >= viewBottom) break;
            const int rowHeight = expectedHeight(row);
            if (!row->isBuilt() && y + rowHeight > viewTop) {
                row->build();
                if (showErrors_) row->validate();
                measure(row);
                builtOne = true;
                break;
            }
            y += rowHeight + spacing;
        }
    }
    for (const QPointer<QuoteLineRow>& row : std::as_const(rows_)) {
        if (row && !row->isBuilt()) row->setPlaceholderHeight(expectedHeight(row));
    }
}

void QuoteFormScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    queueRowsInView();
    // Crossing a width rule changes the shape of the page, which only a rebuild gives.
    if (layoutKey() != layoutKey_) {
        QMetaObject::invokeMethod(
            this, [this] { rebuild(); }, Qt::QueuedConnection);
    }
    if (QWidget* body = scroll_->widget()) {
        const int side = formPadding(width());
        if (auto* layout = qobject_cast<QVBoxLayout*>(body->layout()))
            layout->setContentsMargins(side, 16, side, 32);
    }
}

QWidget* QuoteFormScreen::buildDetailsCard() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QWidget* clientField = nullptr;
    if (!model_->projectId) {
        ClientSelectorOptions options;
        options.selectedClientId = model_->clientId;
        options.selectedClientName = model_->clientName;
        options.isRequired = true;
        options.onChanged = [this](const std::optional<ClientChoice>& choice) { chooseClient(choice); };
        clientField = new ClientSelectorField(options, clientSelectorSource(container_), content);
        clientField->setObjectName(QStringLiteral("quoteClientField"));
    } else {
        AppFormFieldOptions options;
        options.label = uiText(&L::client, "Client");
        options.helperText = uiText(&L::clientFromProjectHelper, "The client comes from the selected job");
        options.prefixIcon = char16_t(0xe7fd);  // person
        options.enabled = false;
        auto* client = new AppFormField(options, content);
        client->setObjectName(QStringLiteral("quoteJobClient"));
        client->setText(model_->jobClientName.value_or(QStringLiteral("—")));
        clientField = client;
    }
    ProjectSelectorOptions project;
    project.projectId = model_->projectId;
    project.helperText =
        uiText(&L::quoteWithoutProjectHelper, "Optional: with no job the estimate sits on the client");
    project.onChanged = [this](const std::optional<Project>& chosen) {
        QMetaObject::invokeMethod(
            this, [this, chosen] { chooseProject(chosen); }, Qt::QueuedConnection);
    };
    auto* job = new ProjectSelectorField(project, projectSelectorSource(container_), content);
    job->setObjectName(QStringLiteral("quoteProjectField"));
    column->addLayout(pairLayout(clientField, job));

    AppFormFieldOptions name;
    name.label = uiText(&L::quoteName, "Estimate name");
    name.helperText = uiText(&L::quoteNameHelper, "Optional");
    name.textCapitalization = TextCapitalization::sentences;
    name.onChanged = [this](const QString& text) { model_->name = text; };
    auto* nameField = new AppFormField(name, content);
    nameField->setObjectName(QStringLiteral("quoteNameField"));
    nameField->setText(model_->name);
    nameField->lineEdit()->setMaxLength(255);
    column->addWidget(nameField);
    if (QWidget* billTo = buildBillTo()) column->addWidget(billTo);
    column->addWidget(buildMoreDetails());
    return new SectionCard({.title = uiText(&L::quoteDetails, "Estimate details"), .icon = 0xe873}, content);
}

void QuoteFormScreen::pickValidUntil() {
    const QDate today = services_.now().date();
    const QDate initial = model_->validUntil.value_or(today.addDays(30));
    const std::optional<QDate> picked = services_.pickDate(this, initial, today, today.addDays(365));
    if (!picked) return;
    model_->validUntil = *picked;
    rebuild();
}

QWidget* QuoteFormScreen::buildLinesCard() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(buildAreaChips());
    lineList_ = new QWidget(content);
    lineList_->setObjectName(QStringLiteral("quoteLineList"));
    lineList_->installEventFilter(this);
    auto* list = new QVBoxLayout(lineList_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(12);
    column->addWidget(lineList_);
    linesColumn_ = column;
    column->addWidget(buildLineActions());
    const bool narrow = pageWidth() < 600;
    // Below 600 the card keeps 16 above and below but only 8 at the sides.
    if (narrow) column->setContentsMargins(0, 8, 0, 8);
    return new SectionCard(
        {.title = uiText(&L::lineItems, "Line Items"), .icon = 0xe896, .padding = narrow ? 8 : 16}, content);
}

void QuoteFormScreen::syncLineRows() {
    auto* list = static_cast<QVBoxLayout*>(lineList_->layout());
    // The rows built before, by what they show; a row is taken over only by a line that looks the same.
    // A row never built shows nothing yet, so it can take over any line.
    QMultiHash<QString, QuoteLineRow*> spare;
    QList<QuoteLineRow*> placeholders;
    QList<QuoteLineRow*> previous;
    for (const QPointer<QuoteLineRow>& row : std::as_const(rows_)) {
        if (!row) continue;
        list->removeWidget(row);
        previous.append(row);
        if (!row->isBuilt()) {
            placeholders.append(row);
            continue;
        }
        const QString look = row->look();
        if (!look.isEmpty()) spare.insert(look, row);
    }
    qsizetype nextPlaceholder = 0;
    rows_.clear();
    const int count = int(model_->lines().size());
    const bool shown = moneyShown();
    const QStringList areas = model_->quoteAreas();
    QSet<QuoteLineRow*> kept;
    for (int index = 0; index < count; ++index) {
        QuoteLineRow::Setup setup;
        setup.index = index;
        setup.canRemove = count > 1;
        setup.moneyShown = shown;
        setup.narrow = pageWidth() < 600;
        setup.compact = linesInnerWidth(pageWidth()) - (setup.narrow ? 20 : 32) < 420;
        setup.catalogShown = Features::catalog();
        setup.onPickCatalog = [this, index] { pickFromCatalog(index); };
        setup.areas = areas;
        setup.onAreaChanged = [this, index](std::optional<QString> area) {
            QMetaObject::invokeMethod(
                this,
                [this, index, area] {
                    model_->setLineArea(index, area);
                    rebuild();
                },
                Qt::QueuedConnection);
        };
        setup.onChanged = [this] {
            // A taxable switch can give other lines their missing rate: then their badges follow too.
            QList<double> rates;
            rates.reserve(qsizetype(model_->lines().size()));
            for (const QuoteLineDraft& line : model_->lines()) rates.append(line.taxRate);
            model_->fillMissingTaxRates();
            bool ratesMoved = false;
            for (qsizetype at = 0; at < rates.size() && !ratesMoved; ++at)
                ratesMoved = model_->lines()[size_t(at)].taxRate != rates[at];
            if (ratesMoved) {
                refreshFigures();
            } else {
                refreshTotals();
            }
        };
        setup.onRebuild = [this] {
            QMetaObject::invokeMethod(
                this, [this] { rebuild(); }, Qt::QueuedConnection);
        };
        setup.onRemove = [this, index] {
            QMetaObject::invokeMethod(
                this,
                [this, index] {
                    model_->removeLine(index);
                    rebuild();
                },
                Qt::QueuedConnection);
        };
        QuoteLineRow* row = nullptr;
        const auto match = spare.find(QuoteLineRow::lookOf(*model_, setup));
        if (match != spare.end()) {
            row = match.value();
            spare.erase(match);
            kept.insert(row);
            row->reuse(std::move(setup));
        } else if (nextPlaceholder < placeholders.size()) {
            row = placeholders.at(nextPlaceholder++);
            kept.insert(row);
            row->reuse(std::move(setup));
        } else {
            row = new QuoteLineRow(*model_, std::move(setup), lineList_);
        }
        if (showErrors_) row->validate();
        rows_.append(row);
        list->addWidget(row);
    }
    for (QuoteLineRow* row : std::as_const(previous)) {
        if (kept.contains(row)) continue;
        row->hide();
        row->setParent(nullptr);
        row->deleteLater();
    }
}

QWidget* QuoteFormScreen::buildAreaChips() {
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* chips = new QWidget(block);
    auto* wrap = new WrapLayout(chips, 8, 8);
    const QColor ink = hmColors(this)[u"ink"];
    const QStringList areas = model_->quoteAreas();
    for (const QString& area : areas) {
        auto* chip = new QFrame(chips);
        // The area's name stays out of the style sheet: a name with spaces or braces would break it.
        chip->setObjectName(QStringLiteral("areaChip"));
        chip->setStyleSheet(QStringLiteral("#areaChip { border: 1px solid %1; border-radius: 14px; }")
                                .arg(hmColors(this)[u"line"].name()));
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(8, 2, 4, 2);
        row->setSpacing(4);
        auto* name = new QPushButton(glyphIcon(0xe871, 14, ink), area, chip);  // dashboard
        name->setFlat(true);
        name->setCursor(Qt::PointingHandCursor);
        name->setToolTip(uiText(&L::rename, "Rename"));
        connect(name, &QPushButton::clicked, this, [this, area] { renameArea(area); });
        auto* remove = new QToolButton(chip);
        remove->setObjectName(QStringLiteral("removeArea"));
        remove->setAutoRaise(true);
        remove->setIcon(glyphIcon(0xe5cd, 14, ink));
        connect(remove, &QToolButton::clicked, this, [this, area] { deleteArea(area); });
        row->addWidget(name);
        row->addWidget(remove);
        wrap->addWidget(chip);
    }
    auto* add = new QPushButton(glyphIcon(0xe145, 16, hmColors(this)[u"primary"]),
                                uiText(&L::addArea, "Add area"), chips);
    add->setObjectName(QStringLiteral("addAreaChip"));
    add->setProperty("hmVariant", QStringLiteral("outlined"));
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QPushButton::clicked, this, [this] { createArea(); });
    wrap->addWidget(add);
    column->addWidget(chips);
    if (!areas.isEmpty()) {
        auto* hint = new QLabel(uiText(&L::quoteAreasHint, "Areas group the items on the PDF."), block);
        styleLabel(hint, TextRole::bodySmall, hmColors(this)[u"muted"]);
        column->addWidget(hint);
    }
    return block;
}

QCoro::Task<> QuoteFormScreen::createArea() {
    QPointer<QuoteFormScreen> self(this);
    const std::optional<QString> name = co_await services_.promptAreaName(this, QString());
    if (!self || !name) co_return;
    if (model_->createArea(*name)) rebuild();
}

QCoro::Task<> QuoteFormScreen::renameArea(QString name) {
    QPointer<QuoteFormScreen> self(this);
    const std::optional<QString> renamed = co_await services_.promptAreaName(this, name);
    if (!self || !renamed || *renamed == name) co_return;
    model_->renameArea(name, *renamed);
    rebuild();
}

QCoro::Task<> QuoteFormScreen::deleteArea(QString name) {
    QPointer<QuoteFormScreen> self(this);
    const int count = model_->itemsInArea(name);
    if (count > 0) {
        ConfirmationOptions options;
        options.title = uiText(&L::removeArea, "Remove area");
        options.message = uiTexts().areaItemsWillBeUngrouped(name, count);
        options.type = ConfirmationDialogType::warning;
        options.confirmLabel = uiText(&L::remove, "Remove");
        const std::optional<bool> confirmed = co_await services_.confirm(this, options);
        if (!self || !confirmed.value_or(false)) co_return;
    }
    model_->deleteArea(name);
    rebuild();
}

QWidget* QuoteFormScreen::buildBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("quoteTotalsBar"));
    bar->setStyleSheet(QStringLiteral("#quoteTotalsBar { background: %1; border-top: 1px solid %2; }")
                           .arg(hmColors(this)[u"surface"].name(), hmColors(this)[u"line"].name()));
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(20, 8, 20, 10);
    column->setSpacing(2);
    barFirstLine_ = new QLabel(bar);
    barFirstLine_->setObjectName(QStringLiteral("quoteBarFigures"));
    styleLabel(barFirstLine_, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(barFirstLine_);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Total"), bar);
    styleLabel(caption, TextRole::titleSmall);
    row->addWidget(caption);
    barTotal_ = new QLabel(bar);
    barTotal_->setObjectName(QStringLiteral("quoteBarTotal"));
    styleLabel(barTotal_, TextRole::headlineSmall, {}, QFont::Bold);
    row->addWidget(barTotal_, 1);
    save_ = new QPushButton(glyphIcon(0xe161, 18, Qt::white), uiText(&L::save, "Save"), bar);
    save_->setObjectName(QStringLiteral("quoteSaveButton"));
    save_->setProperty("hmVariant", QStringLiteral("filled"));
    save_->setCursor(Qt::PointingHandCursor);
    save_->setMinimumWidth(120);
    connect(save_, &QPushButton::clicked, this, [this] { submit(); });
    row->addWidget(save_);
    column->addLayout(row);
    return bar;
}

QCoro::Task<> QuoteFormScreen::submit() {
    if (saving_) co_return;
    showErrors_ = true;
    bool valid = true;
    for (const QPointer<QuoteLineRow>& row : std::as_const(rows_)) {
        if (row && !row->validate()) valid = false;
    }
    const QList<QuoteFormIssue> issues = model_->issues();
    for (const QuoteFormIssue& issue : issues) {
        if (issue.field != u"client") valid = false;
    }
    if (!valid) {
        rebuild();
        co_return;
    }
    if (!model_->hasClientOrJob()) {
        SnackBarHelper::showWarning(this,
                                    uiText(&L::pleaseSelectClientOrProject, "Select a client or a job"));
        co_return;
    }
    saving_ = true;
    save_->setEnabled(false);
    QPointer<QuoteFormScreen> self(this);
    std::exception_ptr failure;
    std::optional<QString> savedId;
    try {
        if (isEditing()) {
            co_await services_.update(*model_->quoteId(), model_->projectId.value_or(QString()),
                                      model_->updateChanges());
            savedId = model_->quoteId();
        } else {
            const Quote created = co_await services_.create(model_->createFields());
            if (!created.id.isEmpty()) savedId = created.id;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        saving_ = false;
        save_->setEnabled(true);
        SnackBarHelper::showApiError(this, failure);
        co_return;
    }
    SnackBarHelper::showSuccess(this, isEditing()
                                          ? uiText(&L::quoteUpdated, "Estimate updated successfully!")
                                          : uiText(&L::quoteCreated, "Estimate created successfully!"));
    services_.close(savedId ? std::any(*savedId) : std::any());
}

}  // namespace hm
