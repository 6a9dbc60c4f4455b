#include "presentation/features/client_detail/link_client_to_quickbooks_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/quickbooks_repository.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/features/client_detail/client_detail_context.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString textAt(const Json& map, const char* key) {
    if (!map.is_object()) return {};
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

QWidget* customerRow(const Json& customer) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    QString title = textAt(customer, "name");
    if (title.isEmpty()) title = textAt(customer, "DisplayName");
    column->addWidget(plainLabel(title, TextRole::bodyMedium, row, {}, QFont::Medium));
    const QString email = textAt(customer, "email");
    if (!email.isEmpty())
        column->addWidget(plainLabel(email, TextRole::bodySmall, row, scheme.onSurfaceVariant));
    layout->addLayout(column, 1);
    layout->addWidget(plainLabel(QStringLiteral("#") + quickBooksCustomerIdOf(customer), TextRole::bodySmall,
                                 row, scheme.onSurfaceVariant));
    return row;
}

}  // namespace

QString quickBooksCustomerIdOf(const Json& customer) {
    if (!customer.is_object()) return {};
    const auto it = customer.find("id");
    if (it == customer.end()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number_integer()) return QString::number(it->get<qint64>());
    if (it->is_number()) return QString::number(it->get<double>(), 'g', 17);
    return {};
}

LinkClientToQuickBooksDialog::LinkClientToQuickBooksDialog(state::ProviderContainer& container,
                                                           const QString& clientName, QWidget* parent)
    : QDialog(parent), container_(container) {
    setObjectName(QStringLiteral("LinkClientToQuickBooksDialog"));
    setWindowTitle(uiText(&L::linkToQuickBooks, "Link to QuickBooks"));
    const QWidget* window = parent ? parent->window() : nullptr;
    const int width = window && window->width() < 600 ? 400 : 680;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->addWidget(plainLabel(windowTitle(), TextRole::titleLarge, this, {}, QFont::DemiBold));
    auto* content = new QWidget(this);
    content->setFixedSize(width, 350);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(content);
    search_->setObjectName(QStringLiteral("QuickBooksCustomerSearch"));
    search_->setPlaceholderText(uiText(&L::searchQuickbooksCustomers, "Search QuickBooks customers"));
    search_->addAction(glyphIcon(Glyph::search, 18, AppTheme::current().scheme.onSurfaceVariant),
                       QLineEdit::LeadingPosition);
    column->addWidget(search_);
    states_ = new QStackedWidget(content);
    auto* loader = new QWidget;
    auto* loaderLayout = new QVBoxLayout(loader);
    loaderLayout->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
    states_->addWidget(loader);
    message_ = plainLabel(QString(), TextRole::bodyMedium, nullptr);
    message_->setObjectName(QStringLiteral("QuickBooksSearchMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    states_->addWidget(message_);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("QuickBooksCustomerList"));
    states_->addWidget(list_);
    column->addWidget(states_, 1);
    layout->addWidget(content);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel);
    layout->addLayout(actions);

    debounce_ = new QTimer(this);
    debounce_->setSingleShot(true);
    debounce_->setInterval(500);
    connect(debounce_, &QTimer::timeout, this, [this] { search(search_->text()); });
    connect(search_, &QLineEdit::textEdited, this, [this] { debounce_->start(); });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int index = list_->row(item);
        if (index < 0 || index >= results_.size()) return;
        chosen_ = results_[index];
        accept();
    });
    render();
    search(clientName);
}

LinkClientToQuickBooksDialog::~LinkClientToQuickBooksDialog() {
    debounce_->stop();
}

QCoro::Task<> LinkClientToQuickBooksDialog::search(QString text) {
    if (text.isEmpty()) {
        results_.clear();
        render();
        co_return;
    }
    QPointer<LinkClientToQuickBooksDialog> self(this);
    const quint64 mine = ++searchCount_;
    loading_ = true;
    error_.reset();
    render();
    const std::optional<QString> query = text;
    QList<Json> found;
    std::optional<QString> failure;
    try {
        const auto repository = container_.read(quickBooksRepositoryProvider());
        const Json answer = co_await repository->browseData(QStringLiteral("customers"), 20, query);
        if (answer.is_object() && answer.contains("data") && answer["data"].is_array()) {
            for (const Json& entry : answer["data"]) found.append(entry);
        }
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    // Only the latest search may fill the list; an older answer arriving late is dropped.
    if (!self || mine != searchCount_) co_return;
    loading_ = false;
    error_ = failure;
    results_ = failure ? QList<Json>{} : found;
    render();
}

void LinkClientToQuickBooksDialog::render() {
    if (loading_) {
        states_->setCurrentIndex(0);
        return;
    }
    if (error_) {
        message_->setText(*error_);
        styleLabel(message_, TextRole::bodyMedium, AppTheme::current().scheme.error);
        states_->setCurrentIndex(1);
        return;
    }
    if (results_.isEmpty()) {
        message_->setText(uiText(&L::noQuickbooksCustomersFound, "No QuickBooks customers found"));
        styleLabel(message_, TextRole::bodyMedium, AppTheme::current().scheme.onSurfaceVariant);
        states_->setCurrentIndex(1);
        return;
    }
    list_->clear();
    for (const Json& customer : results_) {
        auto* item = new QListWidgetItem(list_);
        QWidget* row = customerRow(customer);
        item->setSizeHint(row->sizeHint());
        list_->setItemWidget(item, row);
    }
    states_->setCurrentIndex(2);
}

QCoro::Task<std::optional<Json>> LinkClientToQuickBooksDialog::show(QWidget* context,
                                                                    state::ProviderContainer& container,
                                                                    QString clientName) {
    auto* dialog = new LinkClientToQuickBooksDialog(container, clientName, context);
    QPointer<LinkClientToQuickBooksDialog> guard(dialog);
    const int result = co_await runDialog(dialog);
    if (result != QDialog::Accepted || !guard) co_return std::nullopt;
    co_return guard->chosen();
}

QCoro::Task<> linkClientToQuickBooksCustomer(QWidget* page, state::ProviderContainer& container,
                                             QString clientId, Json customer,
                                             std::function<void()> onLinked) {
    QPointer<QWidget> self(page);
    const QString customerId = quickBooksCustomerIdOf(customer);
    if (customerId.isEmpty()) {
        if (self) SnackBarHelper::showError(self, uiText(&L::failedToLink, "Failed to link"));
        co_return;
    }
    try {
        const auto repository = container.read(quickBooksRepositoryProvider());
        co_await repository->createCustomerMapping(clientId, customerId);
        if (onLinked) onLinked();
        if (self) SnackBarHelper::showSuccess(self, uiText(&L::linkedSuccessfully, "Linked successfully"));
    } catch (...) {
        if (self) SnackBarHelper::showApiError(self, std::current_exception());
    }
}

}  // namespace hm
