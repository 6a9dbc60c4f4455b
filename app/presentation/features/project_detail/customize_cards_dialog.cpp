#include "presentation/features/project_detail/customize_cards_dialog.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/config/company_modules.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_detail/project_detail_preferences.h"
#include "presentation/theme/text_styles.h"

namespace hm {

using L = AppLocalizations;

CustomizeCardsDialog::CustomizeCardsDialog(state::ProviderContainer& container,
                                           std::optional<AuthCompany> company, QWidget* parent)
    : QDialog(parent), container_(container) {
    setObjectName(QStringLiteral("CustomizeCardsDialog"));
    setWindowTitle(uiText(&L::customizeCards, "Customize Cards"));
    if (company)
        for (ProjectDetailCardId id : allProjectDetailCards())
            if (company->isModuleDisabled(CompanyModules::projectCardKey(projectDetailCardName(id))))
                disabled_ << id;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    auto* title = new QLabel(uiText(&L::customizeCards, "Customize Cards"), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("CustomizeCardsList"));
    list_->setFixedWidth(400);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFrameShape(QFrame::NoFrame);
    column->addWidget(list_);
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                if (relisting_) return;
                // The view already moved the row; the page's order is redrawn from the preferences.
                QTimer::singleShot(0, this, [this, start, row] { moveRow(start, row); });
            });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (relisting_) return;
        toggle(static_cast<ProjectDetailCardId>(item->data(Qt::UserRole).toInt()));
    });
    auto* buttons = new QDialogButtonBox(this);
    auto* resetButton =
        buttons->addButton(uiText(&L::resetLayout, "Reset to default"), QDialogButtonBox::ResetRole);
    resetButton->setObjectName(QStringLiteral("CustomizeCardsReset"));
    auto* close = buttons->addButton(uiText(&L::close, "Close"), QDialogButtonBox::AcceptRole);
    connect(resetButton, &QPushButton::clicked, this, [this] { reset(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(buttons);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(projectDetailPreferencesProvider, [this](const auto&) { relist(); }));
    relist();
}

CustomizeCardsDialog::~CustomizeCardsDialog() {
    if (watch_) watch_->close();
}

void CustomizeCardsDialog::relist() {
    relisting_ = true;
    const ProjectDetailPrefs prefs = container_.read(projectDetailPreferencesProvider);
    listed_.clear();
    list_->clear();
    for (ProjectDetailCardId id : prefs.order.value_or(allProjectDetailCards())) {
        if (disabled_.contains(id) || listed_.contains(id)) continue;
        listed_ << id;
        auto* item = new QListWidgetItem(projectDetailCardLabel(uiTexts(), id), list_);
        item->setData(Qt::UserRole, static_cast<int>(id));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled |
                       Qt::ItemIsSelectable);
        item->setCheckState(prefs.isHidden(id) ? Qt::Unchecked : Qt::Checked);
        item->setSizeHint(QSize(380, 36));
    }
    list_->setFixedHeight(std::max(1, static_cast<int>(listed_.size())) * 36 + 4);
    relisting_ = false;
}

void CustomizeCardsDialog::moveRow(int from, int to) {
    container_.notifier(projectDetailPreferencesProvider)->reorder(from, to, listed_);
}

void CustomizeCardsDialog::toggle(ProjectDetailCardId id) {
    container_.notifier(projectDetailPreferencesProvider)->toggle(id);
}

void CustomizeCardsDialog::reset() {
    container_.notifier(projectDetailPreferencesProvider)->reset();
}

void showCustomizeCardsDialog(state::ProviderContainer& container, std::optional<AuthCompany> company,
                              QWidget* parent) {
    auto* dialog = new CustomizeCardsDialog(container, std::move(company), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

}  // namespace hm
