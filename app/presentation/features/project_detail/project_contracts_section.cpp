#include "presentation/features/project_detail/project_contracts_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/state/settled_value.h"
#include "data/state/crm/contracts_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_detail/project_section_body.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QWidget* contractRow(const Contract& contract, std::function<void()> onTap, QWidget* parent) {
    const QColor colour = contractStatusColor(contract.status);
    auto* row = new QPushButton(parent);
    row->setObjectName(QStringLiteral("ContractRow"));
    row->setFlat(true);
    row->setProperty("hmVariant", QStringLiteral("text"));
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(52);
    row->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; text-align: left; }"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 4, 4, 4);
    auto* icon = new QLabel(row);
    QColor tint = colour;
    tint.setAlphaF(0.1);
    icon->setFixedSize(36, 36);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;").arg(tint.name(QColor::HexArgb)));
    icon->setPixmap(glyphPixmap(Glyph::description, 20, colour));
    line->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* name = new QLabel(contract.number.value_or(contract.title), row);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::bodyMedium, {}, QFont::DemiBold);
    texts->addWidget(name);
    auto* status = new QLabel(contractStatusLabel(contract.status), row);
    status->setObjectName(QStringLiteral("ContractStatus"));
    styleLabel(status, TextRole::bodySmall, colour);
    texts->addWidget(status);
    line->addLayout(texts, 1);
    if (contract.signedAt) {
        auto* check = new QLabel(row);
        check->setObjectName(QStringLiteral("ContractSigned"));
        check->setPixmap(glyphPixmap(Glyph::checkCircle, 18, AppTheme::current().scheme.primary));
        line->addWidget(check);
    }
    auto* chevron = new QLabel(row);
    chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 18, AppTheme::current().scheme.onSurfaceVariant));
    line->addWidget(chevron);
    QObject::connect(row, &QPushButton::clicked, row, [onTap] { onTap(); });
    return row;
}

}  // namespace

QString contractStatusLabel(const QString& status) {
    if (status == u"draft") return uiText(&L::requisitionStatusDraft, "Draft");
    if (status == u"sent") return uiText(&L::poSent, "Sent");
    if (status == u"viewed") return uiText(&L::viewed, "Viewed");
    if (status == u"signed") return uiText(&L::signed_, "Signed");
    if (status == u"expired") return uiText(&L::expired, "Expired");
    return status;
}

QColor contractStatusColor(const QString& status) {
    if (status == u"sent") return QColor(0x21, 0x96, 0xF3);
    if (status == u"viewed") return QColor(0x19, 0x76, 0xD2);
    if (status == u"signed") return QColor(0x4C, 0xAF, 0x50);
    if (status == u"expired") return QColor(0xFF, 0x98, 0x00);
    return QColor(0x9E, 0x9E, 0x9E);
}

ProjectContractsSection::ProjectContractsSection(state::ProviderContainer& container, QString projectId,
                                                 ProjectDetailHooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ProjectContractsSection"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(projectContractListProvider(projectId_), [this](const auto&) { render(); }));
    render();
}

ProjectContractsSection::~ProjectContractsSection() {
    if (watch_) watch_->close();
}

void ProjectContractsSection::render() {
    const auto value = container_.read(projectContractListProvider(projectId_));
    QVBoxLayout* column = freshSectionBody(this, body_, 2);
    if (const QList<Contract>* contracts = value.valueOrNull()) {
        if (contracts->isEmpty()) {
            column->addWidget(
                sectionEmptyState(Glyph::description, uiText(&L::noContractsYet, "No contracts yet"), body_));
        }
        for (const Contract& contract : *contracts) {
            const ProjectDetailHooks hooks = hooks_;
            const QString id = contract.id;
            column->addWidget(contractRow(
                contract,
                [hooks, id] {
                    if (hooks.push) hooks.push(QStringLiteral("/contracts/detail?id=") + id);
                },
                body_));
        }
    } else if (value.hasError()) {
        auto* error = new QLabel(friendlyErrorMessage(value.error()), body_);
        error->setWordWrap(true);
        styleLabel(error, TextRole::bodySmall, AppTheme::current().scheme.error);
        column->addWidget(error, 0, Qt::AlignCenter);
    }
}

SelectContractTemplateDialog::SelectContractTemplateDialog(QList<ContractTemplateOption> templates,
                                                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SelectContractTemplateDialog"));
    setWindowTitle(uiText(&L::selectContractTemplate, "Select Contract Template"));
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(uiText(&L::selectContractTemplate, "Select Contract Template"), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);
    auto* list = new QListWidget(this);
    const int screenWidth = parent && parent->screen() ? parent->screen()->availableGeometry().width() : 1280;
    list->setFixedWidth(screenWidth >= 600 ? 520 : 400);
    for (const ContractTemplateOption& option : templates) {
        auto* item = new QListWidgetItem(
            glyphIcon(Glyph::description, 20, AppTheme::current().scheme.primary), option.name, list);
        item->setSizeHint(QSize(0, 40));
    }
    connect(list, &QListWidget::itemClicked, this, [this, list, templates](QListWidgetItem* item) {
        chosen_ = templates.value(list->row(item));
        accept();
    });
    column->addWidget(list);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(cancel, 0, Qt::AlignRight);
}

QCoro::Task<std::optional<ContractTemplateOption>> SelectContractTemplateDialog::ask(
    QWidget* parent, QList<ContractTemplateOption> templates) {
    auto* dialog = new SelectContractTemplateDialog(std::move(templates), parent);
    const QPointer<SelectContractTemplateDialog> guard(dialog);
    std::optional<ContractTemplateOption> chosen;
    connect(dialog, &QDialog::finished, dialog, [dialog, &chosen] { chosen = dialog->chosen(); });
    co_await runDialog(dialog);
    co_return chosen;
}

QCoro::Task<> createProjectContract(
    ProjectActionScope scope,
    std::function<QCoro::Task<std::optional<ContractTemplateOption>>(QWidget*, QList<ContractTemplateOption>)>
        choose) {
    QList<ContractTemplateOption> templates;
    try {
        auto read = state::loadedValue(*scope.container, contractTemplateOptionsProvider);
        templates = co_await std::move(read);
    } catch (...) {
        if (scope.shown() && scope.hooks.showApiError)
            scope.hooks.showApiError(scope.page, std::current_exception());
        co_return;
    }
    if (!scope.shown()) co_return;
    if (templates.isEmpty()) {
        if (scope.hooks.showError)
            scope.hooks.showError(scope.page, uiText(&L::noContractTemplates, "No contract templates"));
        co_return;
    }
    auto ask = choose(scope.page, templates);
    const std::optional<ContractTemplateOption> option = co_await std::move(ask);
    if (!option || !scope.shown()) co_return;
    auto create = scope.container->notifier(contractProvider)->createContract(option->id, scope.projectId);
    const ApiDataResult<Contract> result = co_await std::move(create);
    if (!scope.shown()) co_return;
    if (!result.data) {
        SnackBarHelper::showDataFailure(scope.page, result.error,
                                        uiText(&L::errorOccurred, "An error occurred"));
        co_return;
    }
    if (scope.hooks.showSuccess)
        scope.hooks.showSuccess(scope.page, uiText(&L::contractCreated, "Contract created successfully"), {});
    scope.container->invalidate(projectContractListProvider(scope.projectId));
}

}  // namespace hm
