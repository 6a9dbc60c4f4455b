#include "presentation/features/account_form/payment_terms_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/models/quotes/pricing_settings.h"
#include "data/state/crm/pricing_settings_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {

using L = AppLocalizations;

QString removeTooltip() {
    const AppLocalizations& texts = uiTexts();
    if (texts.isPortuguese()) return QStringLiteral("Excluir");
    if (texts.isSpanish()) return QStringLiteral("Eliminar");
    return QStringLiteral("Delete");
}

}  // namespace

PaymentTermsDialog::PaymentTermsDialog(state::ProviderContainer& container, QWidget* parent)
    : QDialog(parent), container_(container), list_(new QVBoxLayout), line_(new QLineEdit) {
    setWindowTitle(uiText(&L::managePaymentTerms, "Manage terms"));
    setMinimumWidth(400);
    const auto settings = container_.read(pricingSettingsProvider);
    if (const auto* value = settings.valueOrNull(); value && *value) terms_ = (*value)->paymentTermsOptions;

    auto* layout = new QVBoxLayout(this);
    auto* hint =
        new QLabel(uiText(&L::paymentTermsOptionsHint, "Terms you add here become available company-wide"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addSpacing(12);
    layout->addLayout(list_);
    layout->addSpacing(8);
    auto* addRow = new QHBoxLayout;
    line_->setPlaceholderText(uiText(&L::newPaymentTermHint, "e.g. NET 30"));
    line_->setMaxLength(100);
    connect(line_, &QLineEdit::returnPressed, this, [this] { addTyped(); });
    addRow->addWidget(line_, 1);
    auto* add = new QPushButton(uiText(&L::add, "Add"));
    connect(add, &QPushButton::clicked, this, [this] { addTyped(); });
    addRow->addWidget(add);
    layout->addLayout(addRow);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancelButton_ = new QPushButton(uiText(&L::cancel, "Cancel"));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    saveButton_ = new QPushButton(uiText(&L::save, "Save"));
    saveButton_->setDefault(false);
    saveButton_->setAutoDefault(false);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(cancelButton_);
    actions->addWidget(saveButton_);
    layout->addLayout(actions);
    renderList();
}

bool PaymentTermsDialog::addTyped() {
    const QString term = line_->text().trimmed().toUpper();
    if (term.isEmpty() || terms_.contains(term)) return false;
    terms_ << term;
    line_->clear();
    renderList();
    return true;
}

void PaymentTermsDialog::removeAt(int index) {
    if (index < 0 || index >= terms_.size()) return;
    terms_.removeAt(index);
    renderList();
}

void PaymentTermsDialog::move(int from, int to) {
    if (from < 0 || from >= terms_.size()) return;
    const QString term = terms_.takeAt(from);
    terms_.insert(std::clamp(to, 0, int(terms_.size())), term);
    renderList();
}

void PaymentTermsDialog::renderList() {
    clearLayoutLater(list_);
    const QColor muted = hmColors(this)[u"muted"];
    if (terms_.isEmpty()) {
        auto* empty =
            new QLabel(uiText(&L::paymentTermsOptionsEmpty, "No terms yet. Add the first one below."));
        empty->setStyleSheet(QStringLiteral("color: %1; padding: 12px 0;").arg(muted.name()));
        list_->addWidget(empty);
        return;
    }
    for (int i = 0; i < terms_.size(); ++i) {
        auto* rowBox = new QWidget;
        auto* row = new QHBoxLayout(rowBox);
        row->setContentsMargins(0, 0, 0, 0);
        const auto arrow = [this, i, muted](char16_t icon, int to, bool enabled) {
            auto* button = new QToolButton;
            button->setAutoRaise(true);
            button->setEnabled(enabled);
            button->setIcon(glyphIcon(icon, 18, muted));
            connect(button, &QToolButton::clicked, this, [this, i, to] { move(i, to); });
            return button;
        };
        row->addWidget(arrow(Glyph::expandLess, i - 1, i > 0));
        auto* label = new QLabel(terms_.at(i));
        label->setTextFormat(Qt::PlainText);
        row->addWidget(label, 1);
        auto* remove = new QToolButton;
        remove->setAutoRaise(true);
        remove->setToolTip(removeTooltip());
        remove->setIcon(glyphIcon(Glyph::close, 18, muted));
        connect(remove, &QToolButton::clicked, this, [this, i] { removeAt(i); });
        row->addWidget(remove);
        list_->addWidget(rowBox);
    }
}

void PaymentTermsDialog::save() {
    if (saving_) return;
    saving_ = true;
    saveButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    Json changes = Json::object();
    Json list = Json::array();
    for (const QString& term : terms_) list.push_back(term.toStdString());
    changes["payment_terms_options"] = list;
    auto notifier = container_.notifier(pricingSettingsProvider);
    [](QPointer<PaymentTermsDialog> self, std::shared_ptr<PricingSettingsNotifier> notifier,
       Json changes) -> QCoro::Task<> {
        const bool saved = co_await notifier->updateSettings(changes);
        if (!self) co_return;
        if (saved) {
            self->accept();
            co_return;
        }
        self->saving_ = false;
        self->saveButton_->setEnabled(true);
        self->cancelButton_->setEnabled(true);
        SnackBarHelper::showError(
            self, uiText(&L::errorSavingSettings, "Error saving settings. Please try again."));
    }(QPointer<PaymentTermsDialog>(this), notifier, changes);
}

void showManagePaymentTermsDialog(QWidget* context, state::ProviderContainer& container,
                                  std::function<void()> onSaved) {
    auto* dialog = new PaymentTermsDialog(container, context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, context, [onSaved] {
        if (onSaved) onSaved();
    });
    dialog->open();
}

}  // namespace hm
