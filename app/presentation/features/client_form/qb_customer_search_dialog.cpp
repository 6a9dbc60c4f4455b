#include "presentation/features/client_form/qb_customer_search_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

#include "core/errors/app_exception.h"
#include "core/network/json_value.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/qb_customer_fill.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kSearchDelayMs = 500;
constexpr int kPageSize = 20;

QLabel* centred(const QString& text, TextRole role, const QColor& color) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    styleLabel(label, role, color);
    return label;
}

}  // namespace

QbCustomerSearchDialog::QbCustomerSearchDialog(Browse browse, QWidget* parent)
    : QDialog(parent), browse_(std::move(browse)), chosen_(std::make_unique<std::optional<Json>>()) {
    setObjectName(QStringLiteral("QbCustomerSearchDialog"));
    setWindowTitle(uiText(&AppLocalizations::importFromQuickbooks, "Import from QuickBooks"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 12);
    column->setSpacing(0);
    auto* title = new QLabel(uiText(&AppLocalizations::importFromQuickbooks, "Import from QuickBooks"));
    styleLabel(title, TextRole::titleLarge, scheme.onSurface, 600);
    column->addWidget(title);
    column->addSpacing(12);

    auto* content = new QWidget;
    const QWidget* window = parent ? parent->window() : nullptr;
    content->setFixedSize(window && window->width() < 600 ? 400 : 680, 400);
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(12);
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("QbCustomerSearch"));
    search_->setPlaceholderText(
        uiText(&AppLocalizations::searchClientsInQuickBooks, "Search QuickBooks customers..."));
    search_->addAction(glyphIcon(Glyph::search, 18, scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
    search_->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 8px; padding: 6px; }")
            .arg(scheme.outline.name()));
    inner->addWidget(search_);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* bodyHost = new QWidget;
    body_ = new QVBoxLayout(bodyHost);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    scroll->setWidget(bodyHost);
    inner->addWidget(scroll, 1);
    column->addWidget(content);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&AppLocalizations::cancel, "Cancel"));
    cancel->setObjectName(QStringLiteral("QbCustomerCancel"));
    cancel->setFlat(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel);
    column->addLayout(actions);

    timer_.setSingleShot(true);
    timer_.setInterval(kSearchDelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] { search(pendingQuery_); });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        pendingQuery_ = text;
        timer_.start();
    });
    search_->setFocus();
    search(QString());
}

QbCustomerSearchDialog::~QbCustomerSearchDialog() = default;

const std::optional<Json>& QbCustomerSearchDialog::chosen() const {
    return *chosen_;
}

QCoro::Task<std::optional<Json>> QbCustomerSearchDialog::pick(QWidget* context, Browse browse) {
    auto* dialog = new QbCustomerSearchDialog(std::move(browse), context);
    // The dialog is deleted once it closes; the choice outlives it here.
    auto choice = std::make_shared<std::optional<Json>>();
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, choice] { *choice = dialog->chosen(); });
    co_await runDialog(dialog);
    co_return std::optional<Json>(*choice);
}

void QbCustomerSearchDialog::choose(int index) {
    if (index < 0 || index >= resultCount()) return;
    *chosen_ = results_[static_cast<size_t>(index)];
    accept();
}

QCoro::Task<void> QbCustomerSearchDialog::search(QString query) {
    QPointer<QbCustomerSearchDialog> self(this);
    const int ticket = ++latest_;
    loading_ = true;
    error_.reset();
    rebuildBody();
    const std::optional<QString> sent = query.isEmpty() ? std::nullopt : std::optional<QString>(query);
    std::exception_ptr failure;
    Json answer;
    try {
        answer = co_await browse_(sent);
    } catch (...) {
        failure = std::current_exception();
    }
    // An older search that finishes after a newer one started changes nothing.
    if (!self || ticket != latest_) co_return;
    if (failure) {
        error_ = friendlyErrorMessage(failure);
    } else {
        results_.clear();
        const auto data = answer.is_object() ? answer.find("data") : answer.end();
        if (answer.is_object() && data != answer.end() && data->is_array())
            for (const Json& customer : *data) results_.push_back(customer);
    }
    loading_ = false;
    rebuildBody();
}

void QbCustomerSearchDialog::rebuildBody() {
    clearLayoutLater(body_);
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (loading_) {
        body_->addStretch(1);
        body_->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
        body_->addStretch(1);
        return;
    }
    if (error_) {
        body_->addStretch(1);
        body_->addWidget(centred(*error_, TextRole::bodyMedium, scheme.error));
        body_->addStretch(1);
        return;
    }
    if (results_.empty()) {
        body_->addStretch(1);
        body_->addWidget(
            centred(uiText(&AppLocalizations::noClientsFoundInQuickBooks, "No QuickBooks customers found"),
                    TextRole::bodySmall, scheme.onSurfaceVariant));
        body_->addStretch(1);
        return;
    }
    for (size_t i = 0; i < results_.size(); ++i) {
        const Json& customer = results_[i];
        if (i > 0) {
            auto* divider = new QFrame;
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: %1;").arg(scheme.outlineVariant.name()));
            body_->addWidget(divider);
        }
        auto* row = new QPushButton;
        row->setObjectName(QStringLiteral("QbCustomerRow"));
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"
                                          " QPushButton:hover { background: %1; }")
                               .arg(scheme.surfaceContainerHigh.name()));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 6, 8, 6);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* title = new QLabel(QbCustomerFill::title(customer));
        styleLabel(title, TextRole::bodyMedium, scheme.onSurface, 500);
        texts->addWidget(title);
        const QString email = QbCustomerFill::text(customer, "email");
        if (!email.isEmpty()) {
            auto* second = new QLabel(email);
            styleLabel(second, TextRole::bodySmall, scheme.onSurfaceVariant);
            texts->addWidget(second);
        }
        if (!QbCustomerFill::linkedClientId(customer).isEmpty()) {
            auto* warning =
                new QLabel(uiTexts().qbAlreadyLinkedToWarning(QbCustomerFill::text(customer, "clientName")));
            warning->setObjectName(QStringLiteral("QbAlreadyLinked"));
            styleLabel(warning, TextRole::bodySmall, scheme.error);
            texts->addWidget(warning);
        }
        line->addLayout(texts, 1);
        auto* id = new QLabel(u'#' + QbCustomerFill::text(customer, "id"));
        styleLabel(id, TextRole::bodySmall, scheme.onSurfaceVariant);
        line->addWidget(id);
        row->setMinimumHeight(texts->sizeHint().height() + 12);
        const int index = static_cast<int>(i);
        connect(row, &QPushButton::clicked, this, [this, index] { choose(index); });
        body_->addWidget(row);
    }
    body_->addStretch(1);
}

}  // namespace hm
