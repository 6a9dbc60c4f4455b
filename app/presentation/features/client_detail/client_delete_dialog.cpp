#include "presentation/features/client_detail/client_delete_dialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/state/provider_container.h"
#include "data/models/project/project_extensions.h"
#include "data/repositories/crm_repository.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;
constexpr int kListedProjects = 6;

ClientDeleteDialog::Asker& asker() {
    static ClientDeleteDialog::Asker instance;
    return instance;
}

bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

QLabel* plain(const QString& text, TextRole role, QWidget* parent, int weight = 0) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, role, {}, weight);
    return label;
}

}  // namespace

bool isAccountLinked(const Project& project) {
    if (project.accountId || project.billToAccountId) return true;
    return project.client && hasText(project.client->accountId);
}

QString deleteDialogProjectLine(const Project& project) {
    QStringList parts;
    if (hasText(project.code)) parts << *project.code;
    ProjectTexts texts;
    const AppLocalizations& l10n = uiTexts();
    texts.translateProjectType = [&l10n](const QString& name, bool isSystem) {
        return l10n.translateProjectType(name, isSystem);
    };
    parts << localizedTitle(project, texts);
    const std::optional<QString> account =
        project.accountName ? project.accountName : project.billToAccountName;
    if (account) parts << QStringLiteral("(") + *account + QStringLiteral(")");
    return parts.join(QStringLiteral(" · "));
}

void ClientDeleteDialog::setAsker(Asker next) {
    asker() = std::move(next);
}

ClientDeleteDialog::ClientDeleteDialog(state::ProviderContainer& container, QStringList clientIds,
                                       const QString& message, const std::optional<QString>& title,
                                       QWidget* parent)
    : QDialog(parent), container_(container) {
    setObjectName(QStringLiteral("ClientDeleteDialog"));
    setWindowTitle(title.value_or(uiText(&L::deleteClient, "Delete Client")));
    const HmColors& colors = hmColors(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(0);

    auto* icon = new QLabel(this);
    icon->setPixmap(glyphIcon(Glyph::archive, 32, colors[u"warning"]).pixmap(32, 32));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    auto* heading = plain(windowTitle(), TextRole::titleLarge, this, QFont::DemiBold);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    auto* body = new QWidget(this);
    body->setFixedWidth(420);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* text = plain(message, TextRole::bodyMedium, body);
    text->setWordWrap(true);
    column->addWidget(text);
    projectLines_ = new QVBoxLayout;
    projectLines_->setSpacing(2);
    column->addLayout(projectLines_);
    column->addSpacing(16);

    group_ = new QButtonGroup(this);
    auto addChoice = [&](ClientDeleteChoice value, const QString& label, const char* name) {
        auto* radio = new QRadioButton(label, body);
        radio->setObjectName(QString::fromLatin1(name));
        radio->setChecked(value == choice_);
        group_->addButton(radio, static_cast<int>(value));
        column->addWidget(radio);
    };
    addChoice(
        ClientDeleteChoice::detachProjects,
        uiText(&L::deleteClientDetachProjects, "Keep the jobs and unlink them (they become standalone)"),
        "DetachProjectsChoice");
    addChoice(ClientDeleteChoice::archiveProjects,
              uiText(&L::deleteClientArchiveProjects, "Archive the jobs along with the client"),
              "ArchiveProjectsChoice");
    connect(group_, &QButtonGroup::idClicked, this,
            [this](int id) { choice_ = static_cast<ClientDeleteChoice>(id); });
    layout->addWidget(body);
    layout->addSpacing(20);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* remove = new QPushButton(uiText(&L::delete_, "Delete"), this);
    remove->setObjectName(QStringLiteral("ConfirmDeleteButton"));
    remove->setDefault(true);
    connect(remove, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(remove);
    layout->addLayout(actions);

    if (!clientIds.isEmpty()) loadProjects(std::move(clientIds));
}

void ClientDeleteDialog::setChoice(ClientDeleteChoice choice) {
    choice_ = choice;
    if (QAbstractButton* button = group_->button(static_cast<int>(choice))) button->setChecked(true);
}

QCoro::Task<> ClientDeleteDialog::loadProjects(QStringList clientIds) {
    QPointer<ClientDeleteDialog> self(this);
    const auto repository = container_.read(crmRepositoryProvider());
    // All requests are under way before the first answer is awaited; the list keeps the order of the ids.
    std::vector<QCoro::Task<FirstPage<Project>>> requests;
    for (const QString& id : clientIds) {
        const std::optional<QString> account;
        const std::optional<QString> client = id;
        const std::optional<int> perPage = 50;
        requests.push_back(repository->getProjects(account, client, perPage));
    }
    QList<Project> loaded;
    try {
        for (auto& request : requests) {
            FirstPage<Project> page = co_await request;
            loaded.append(page.items);
        }
    } catch (...) {
        // Without the list the user can still choose; nothing is shown for the failure.
        co_return;
    }
    if (!self) co_return;
    projects_ = loaded;
    if (std::any_of(projects_.cbegin(), projects_.cend(), isAccountLinked))
        setChoice(ClientDeleteChoice::detachProjects);
    showProjects();
}

void ClientDeleteDialog::showProjects() {
    if (projects_.isEmpty()) return;
    auto* holder = projectLines_->parentWidget();
    projectLines_->addSpacing(8);
    for (qsizetype i = 0; i < projects_.size() && i < kListedProjects; ++i) {
        auto* line =
            plain(deleteDialogProjectLine(projects_[i]), TextRole::bodySmall, holder, QFont::DemiBold);
        line->setObjectName(QStringLiteral("DeleteDialogProjectLine"));
        line->setMaximumWidth(420);
        line->setText(line->fontMetrics().elidedText(line->text(), Qt::ElideRight, 420));
        projectLines_->addWidget(line);
    }
    if (projects_.size() > kListedProjects) {
        auto* more =
            plain(QStringLiteral("+%1").arg(projects_.size() - kListedProjects), TextRole::bodySmall, holder);
        more->setObjectName(QStringLiteral("DeleteDialogMoreProjects"));
        projectLines_->addWidget(more);
    }
}

QCoro::Task<std::optional<ClientDeleteChoice>> ClientDeleteDialog::show(QWidget* context,
                                                                        state::ProviderContainer& container,
                                                                        QStringList clientIds,
                                                                        QString message,
                                                                        std::optional<QString> title) {
    if (asker()) co_return asker()(clientIds, message);
    auto* dialog = new ClientDeleteDialog(container, clientIds, message, title, context);
    QPointer<ClientDeleteDialog> guard(dialog);
    const int result = co_await runDialog(dialog);
    if (result != QDialog::Accepted || !guard) co_return std::nullopt;
    co_return guard->choice();
}

}  // namespace hm
