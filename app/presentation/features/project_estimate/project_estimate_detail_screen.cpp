#include "presentation/features/project_estimate/project_estimate_detail_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/number_text.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_estimate/estimate_payment_dialog.h"
#include "presentation/features/quote_detail/quote_currency_format.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString estimateStatusLabel(const QString& status, const AppLocalizations& texts) {
    if (status == u"sent") return texts.poSent();
    if (status == u"accepted") return texts.statusAccepted();
    if (status == u"converted") return texts.convertedToOrder();
    return texts.requisitionStatusDraft();
}

BadgeVariant estimateStatusVariant(const QString& status) {
    if (status == u"sent") return BadgeVariant::info;
    if (status == u"accepted") return BadgeVariant::success;
    if (status == u"converted") return BadgeVariant::primary;
    return BadgeVariant::warning;
}

std::optional<double> estimateNumberOf(const Json& line, const char* key) {
    if (!line.is_object() || !line.contains(key)) return std::nullopt;
    const Json& value = line.at(key);
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseRealText(QString::fromStdString(value.get<std::string>()));
    return std::nullopt;
}

QString estimateTextOf(const Json& line, const char* key) {
    if (!line.is_object() || !line.contains(key) || line.at(key).is_null()) return {};
    const Json& value = line.at(key);
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QLabel* estimateDetailRow(QVBoxLayout* column, const QString& label, const QString& value, QWidget* parent) {
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label, parent);
    caption->setFixedWidth(120);
    styleLabel(caption, TextRole::bodyMedium, hmColors(parent)[u"muted"]);
    auto* text = new QLabel(value, parent);
    text->setTextFormat(Qt::PlainText);
    styleLabel(text, TextRole::bodyMedium);
    row->addWidget(caption);
    row->addWidget(text, 1);
    column->addLayout(row);
    return text;
}

}  // namespace

void ProjectEstimateServices::fillDefaults() {
    if (!leave) {
        leave = [] {
            const ShellRouter& router = shellTargetRouter();
            if (router.canPop && router.canPop() && router.pop) {
                router.pop();
            } else if (router.go) {
                router.go(QStringLiteral("/projects"));
            }
        };
    }
    if (!confirmDelete) confirmDelete = &ConfirmationDialog::showSoftDelete;
    if (!pickDate) pickDate = &DateRangeField::calendarPicker;
    if (!editNotes) editNotes = &EstimatePaymentDialog::askNotes;
    if (!askPayment) askPayment = &EstimatePaymentDialog::ask;
    if (!today) today = [] { return QDate::currentDate(); };
}

ProjectEstimateDetailScreen::ProjectEstimateDetailScreen(state::ProviderContainer& container, QString id,
                                                         std::optional<QString> jobId,
                                                         ProjectEstimateServices services, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , id_(std::move(id))
    , jobId_(std::move(jobId))
    , services_(std::move(services)) {
    setObjectName(QStringLiteral("ProjectEstimateDetailScreen"));
    services_.fillDefaults();
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(0, 0, 0, 0);
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, projectEstimateDetailProvider(id_),
                   [this](const state::AsyncValue<ProjectEstimate>& value) { showValue(value); });
}

QString ProjectEstimateDetailScreen::titleOf(const ProjectEstimate& estimate) {
    if (estimate.number && !estimate.number->isEmpty()) return *estimate.number;
    return estimate.id.left(8);
}

double ProjectEstimateDetailScreen::lineUnitPrice(const Json& line) {
    return estimateNumberOf(line, "unit_price").value_or(0);
}

double ProjectEstimateDetailScreen::lineTotal(const Json& line) {
    if (const std::optional<double> total = estimateNumberOf(line, "total")) return *total;
    return estimateNumberOf(line, "quantity").value_or(1) * lineUnitPrice(line);
}

QString ProjectEstimateDetailScreen::money(double amount) const {
    if (!container_.read(financialVisibilityProvider)) return QStringLiteral("***");
    return getCurrencyFormat(estimate_ ? estimate_->currency : QStringLiteral("USD"), uiTexts().locale())
        .format(amount);
}

void ProjectEstimateDetailScreen::showValue(const state::AsyncValue<ProjectEstimate>& value) {
    while (QLayoutItem* item = body_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const auto bar = [this](const QString& title, QWidget* trailing) {
        auto* appBar = new QWidget(this);
        auto* row = new QHBoxLayout(appBar);
        row->setContentsMargins(20, 12, 12, 8);
        auto* label = new QLabel(title, appBar);
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(QStringLiteral("estimateTitle"));
        styleLabel(label, TextRole::titleLarge, {}, 600);
        row->addWidget(label, 1);
        if (trailing) row->addWidget(trailing);
        return appBar;
    };
    if (const ProjectEstimate* loaded = value.valueOrNull(); loaded && !value.isLoading()) {
        estimate_ = *loaded;
    } else if (value.hasError()) {
        body_->addWidget(bar(uiText(&L::projectEstimate, "Job Estimate"), nullptr));
        body_->addWidget(
            new ErrorState(
                {.message = friendlyErrorMessage(value.error()),
                 .onRetry = [this] { container_.invalidate(projectEstimateDetailProvider(id_)); }}),
            1);
        return;
    } else if (!value.valueOrNull()) {
        body_->addWidget(bar(uiText(&L::projectEstimate, "Job Estimate"), nullptr));
        body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    } else {
        estimate_ = *value.valueOrNull();
    }
    auto* menuButton = new QToolButton(this);
    menuButton->setObjectName(QStringLiteral("estimateMenu"));
    menuButton->setAutoRaise(true);
    menuButton->setIcon(glyphIcon(0xe5d4, 22, hmColors(this)[u"ink"]));  // more_vert
    connect(menuButton, &QToolButton::clicked, this, [this, menuButton] {
        const AppLocalizations& texts = uiTexts();
        QMenu menu(this);
        menu.addAction(new AppPopupMenuItem(0xe163, texts.send(), QStringLiteral("send"), &menu));
        menu.addAction(new AppPopupMenuItem(0xe876, texts.accept(), QStringLiteral("accept"), &menu));
        menu.addAction(new AppPopupMenuItem(0xe2c3, texts.exportToQuickBooks(), QStringLiteral("qb"), &menu));
        menu.addAction(new AppPopupMenuItem(0xe227, texts.recordPayment(), QStringLiteral("payment"), &menu));
        if (estimate_ && estimate_->status != u"converted") {
            menu.addSeparator();
            menu.addAction(AppPopupMenuItem::destructive(0xe872, texts.deleteProjectEstimate(),
                                                         QStringLiteral("delete"), &menu));
        }
        QAction* chosen = menu.exec(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
        if (chosen) runAction(chosen->data().toString());
    });
    body_->addWidget(bar(titleOf(*estimate_), menuButton));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(buildPage(*estimate_));
    body_->addWidget(scroll, 1);
}

QWidget* ProjectEstimateDetailScreen::buildPage(const ProjectEstimate& estimate) {
    const AppLocalizations& texts = uiTexts();
    const bool converted = estimate.status == u"converted";
    const QColor muted = hmColors(this)[u"muted"];
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 32);
    column->setSpacing(16);

    auto* header = new QWidget;
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    auto* headerRow = new QHBoxLayout;
    auto* title = new QLabel(titleOf(estimate), header);
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::headlineSmall, {}, QFont::Bold);
    headerRow->addWidget(title, 1);
    StatusBadgeOptions badge;
    badge.label = estimateStatusLabel(estimate.status, texts);
    badge.variant = estimateStatusVariant(estimate.status);
    badge.size = BadgeSize::small;
    auto* status = new StatusBadge(badge, header);
    status->setObjectName(QStringLiteral("estimateStatus"));
    headerRow->addWidget(status);
    headerColumn->addLayout(headerRow);
    if (estimate.quickbooksEstimateId) {
        auto* exported = new QLabel(texts.exportToQuickBooks(), header);
        styleLabel(exported, TextRole::bodyMedium, hmColors(this)[u"primary"]);
        headerColumn->addWidget(exported);
    }
    column->addWidget(new SectionCard({}, header));

    auto* lines = new QWidget;
    auto* linesColumn = new QVBoxLayout(lines);
    linesColumn->setContentsMargins(0, 0, 0, 0);
    linesColumn->setSpacing(8);
    if (estimate.lineItems.empty()) {
        auto* none = new QLabel(texts.noItemsFound(), lines);
        styleLabel(none, TextRole::bodyMedium, muted);
        linesColumn->addWidget(none);
    }
    const QString fallbackDescription = texts.isPortuguese() ? QStringLiteral("Descrição")
                                        : texts.isSpanish()  ? QStringLiteral("Descripción")
                                                             : QStringLiteral("Description");
    for (const JsonValue& value : estimate.lineItems) {
        const Json& line = value.get();
        auto* row = new QHBoxLayout;
        auto* texts2 = new QVBoxLayout;
        QString description = estimateTextOf(line, "description");
        if (description.isEmpty() &&
            !(line.is_object() && line.contains("description") && !line.at("description").is_null())) {
            description = fallbackDescription;
        }
        auto* name = new QLabel(description, lines);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyLarge, {}, QFont::Medium);
        QString quantity = estimateTextOf(line, "quantity");
        if (quantity.isEmpty()) quantity = QStringLiteral("1");
        auto* detail = new QLabel(quantity + QStringLiteral(" × ") + money(lineUnitPrice(line)), lines);
        detail->setTextFormat(Qt::PlainText);
        styleLabel(detail, TextRole::bodySmall, muted);
        texts2->addWidget(name);
        texts2->addWidget(detail);
        row->addLayout(texts2, 1);
        auto* amount = new QLabel(money(lineTotal(line)), lines);
        amount->setObjectName(QStringLiteral("estimateLineTotal"));
        styleLabel(amount, TextRole::bodyLarge, {}, QFont::DemiBold);
        row->addWidget(amount);
        linesColumn->addLayout(row);
    }
    column->addWidget(new SectionCard({.title = texts.lineItems()}, lines));

    auto* totals = new QWidget;
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->setContentsMargins(0, 0, 0, 0);
    estimateDetailRow(totalsColumn, QStringLiteral("Subtotal"), money(estimate.subtotal), totals);
    estimateDetailRow(totalsColumn, texts.tax(), money(estimate.tax), totals);
    auto* divider = new QFrame(totals);
    divider->setFrameShape(QFrame::HLine);
    totalsColumn->addWidget(divider);
    QLabel* total = estimateDetailRow(totalsColumn, QStringLiteral("Total"), money(estimate.total), totals);
    total->setObjectName(QStringLiteral("estimateTotal"));
    styleLabel(total, TextRole::titleMedium, hmColors(this)[u"primary"], QFont::Bold);
    column->addWidget(new SectionCard({}, totals));

    const QString notes = estimate.notes.value_or(QString()).trimmed();
    if (!(converted && notes.isEmpty())) {
        auto* notesButton = new QPushButton(notes.isEmpty() ? texts.addNotes() : notes);
        notesButton->setObjectName(QStringLiteral("estimateNotes"));
        notesButton->setProperty("hmVariant", QStringLiteral("text"));
        notesButton->setStyleSheet(QStringLiteral("text-align: left; padding: 6px;"));
        notesButton->setEnabled(!converted);
        connect(notesButton, &QPushButton::clicked, this, [this] { editNotes(); });
        column->addWidget(new SectionCard({.title = texts.supplierNotes()}, notesButton));
    }

    auto* details = new QWidget;
    auto* detailsColumn = new QVBoxLayout(details);
    detailsColumn->setContentsMargins(0, 0, 0, 0);
    const QLocale locale(texts.locale().tag());
    const auto dateText = [&](const DateTime& when) {
        return locale.toString(when.toQDateTime().toLocalTime().date(), QLocale::ShortFormat);
    };
    const auto dateTimeText = [&](const DateTime& when) {
        return locale.toString(when.toQDateTime().toLocalTime(), QLocale::ShortFormat);
    };
    if (estimate.validUntil) {
        auto* row = new QPushButton(
            texts.validUntil() + QStringLiteral(": ") + dateText(*estimate.validUntil), details);
        row->setObjectName(QStringLiteral("estimateValidUntil"));
        row->setProperty("hmVariant", QStringLiteral("text"));
        row->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 0;"));
        row->setEnabled(!converted);
        connect(row, &QPushButton::clicked, this, [this] { editValidUntil(); });
        detailsColumn->addWidget(row);
    }
    if (estimate.sentAt)
        estimateDetailRow(detailsColumn, texts.poSent(), dateTimeText(*estimate.sentAt), details);
    if (estimate.acceptedAt) {
        estimateDetailRow(detailsColumn, texts.statusAccepted(), dateTimeText(*estimate.acceptedAt), details);
    }
    if (estimate.createdAt)
        estimateDetailRow(detailsColumn, texts.created(), dateTimeText(*estimate.createdAt), details);
    column->addWidget(new SectionCard({.title = texts.details()}, details));
    column->addStretch(1);
    return page;
}

void ProjectEstimateDetailScreen::refresh() {
    container_.invalidate(projectEstimateDetailProvider(id_));
    const QString job = jobId_.value_or(estimate_ ? estimate_->projectId : QString());
    if (!job.isEmpty()) container_.invalidate(projectEstimatesProvider(job));
}

QCoro::Task<bool> ProjectEstimateDetailScreen::perform(std::function<QCoro::Task<>()> call, QString success) {
    QPointer<ProjectEstimateDetailScreen> self(this);
    std::exception_ptr failure;
    try {
        co_await call();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return false;
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return false;
    }
    refresh();
    if (!success.isEmpty()) SnackBarHelper::showSuccess(this, success);
    co_return true;
}

QCoro::Task<> ProjectEstimateDetailScreen::runAction(QString key) {
    QPointer<ProjectEstimateDetailScreen> self(this);
    if (!estimate_) co_return;
    const AppLocalizations& texts = uiTexts();
    std::shared_ptr<CrmRepository> crm = container_.read(crmRepositoryProvider());
    const QString id = id_;
    if (key == u"send") {
        std::function<QCoro::Task<>()> call = [crm, id]() -> QCoro::Task<> {
            co_await crm->sendProjectEstimate(id);
        };
        co_await perform(std::move(call), texts.savedSuccessfully());
    } else if (key == u"accept") {
        std::function<QCoro::Task<>()> call = [crm, id]() -> QCoro::Task<> {
            co_await crm->acceptProjectEstimate(id);
        };
        co_await perform(std::move(call), texts.savedSuccessfully());
    } else if (key == u"qb") {
        std::function<QCoro::Task<>()> call = [crm, id]() -> QCoro::Task<> {
            co_await crm->exportProjectEstimateToQuickBooks(id);
        };
        co_await perform(std::move(call), texts.savedSuccessfully());
    } else if (key == u"payment") {
        const std::optional<EstimatePaymentEntry> entry = co_await services_.askPayment(this, *estimate_);
        if (!self || !entry || !(entry->amount > 0)) co_return;
        if (entry->method.isEmpty()) {
            SnackBarHelper::showError(this, texts.pleaseSelectPaymentMethod());
            co_return;
        }
        const QDate today = services_.today();
        const std::optional<QString> reference = entry->reference.trimmed().isEmpty()
                                                     ? std::nullopt
                                                     : std::optional<QString>(entry->reference.trimmed());
        const EstimatePaymentEntry payment = *entry;
        std::function<QCoro::Task<>()> call = [crm, id, payment, today, reference]() -> QCoro::Task<> {
            co_await crm->recordProjectEstimatePayment(payment.amount, id, today, payment.method, reference);
        };
        co_await perform(std::move(call), texts.savedSuccessfully());
    } else if (key == u"delete" && estimate_->status != u"converted") {
        const std::optional<bool> confirmed = co_await services_.confirmDelete(
            this, texts.deleteProjectEstimate(), texts.confirmDeleteProjectEstimate());
        if (!self || !confirmed.value_or(false)) co_return;
        std::function<QCoro::Task<>()> call = [crm, id]() -> QCoro::Task<> {
            co_await crm->deleteProjectEstimate(id);
        };
        const bool deleted = co_await perform(std::move(call), QString());
        if (!self || !deleted) co_return;
        SnackBarHelper::showSuccess(this, texts.deletedSuccessfully());
        services_.leave();
    }
}

QCoro::Task<> ProjectEstimateDetailScreen::editValidUntil() {
    if (!estimate_ || estimate_->status == u"converted") co_return;
    const QDate today = services_.today();
    QDate initial =
        estimate_->validUntil ? estimate_->validUntil->toQDateTime().toLocalTime().date() : today.addDays(30);
    if (initial < today) initial = today;
    const std::optional<QDate> picked = services_.pickDate(this, initial, today, today.addDays(730));
    if (!picked) co_return;
    if (estimate_->validUntil && estimate_->validUntil->toQDateTime().toLocalTime().date() == *picked)
        co_return;
    std::shared_ptr<CrmRepository> crm = container_.read(crmRepositoryProvider());
    Json fields = Json::object();
    fields["valid_until"] = picked->toString(Qt::ISODate).toStdString();
    const QString id = id_;
    std::function<QCoro::Task<>()> call = [crm, id, fields]() -> QCoro::Task<> {
        co_await crm->patchProjectEstimate(fields, id);
    };
    co_await perform(std::move(call), uiTexts().changesSavedSuccess());
}

QCoro::Task<> ProjectEstimateDetailScreen::editNotes() {
    QPointer<ProjectEstimateDetailScreen> self(this);
    if (!estimate_ || estimate_->status == u"converted") co_return;
    const QString current = estimate_->notes.value_or(QString()).trimmed();
    const std::optional<QString> edited = co_await services_.editNotes(this, current);
    if (!self || !edited || edited->trimmed() == current) co_return;
    std::shared_ptr<CrmRepository> crm = container_.read(crmRepositoryProvider());
    Json fields = Json::object();
    fields["notes"] = edited->trimmed().toStdString();
    const QString id = id_;
    std::function<QCoro::Task<>()> call = [crm, id, fields]() -> QCoro::Task<> {
        co_await crm->patchProjectEstimate(fields, id);
    };
    co_await perform(std::move(call), uiTexts().notesUpdated());
}

}  // namespace hm
