#include "presentation/features/accounts/account_files_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "core/state/provider_container.h"
#include "data/models/project/project_extensions.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_files/stored_files_view.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kSpecialFolder = 0xe617;
constexpr char16_t kFolderCopy = 0xebbd;
constexpr char16_t kExpandMore = 0xe5cf;

// The job list the account page's jobs card reads too, so one request serves both.
ProjectsListKey accountJobsKey(const QString& accountId) {
    return ProjectsListKey{accountId, QString(), 200};
}

StoredFilesViewOptions filesOptions(const AccountNavigation& nav) {
    StoredFilesViewOptions options;
    options.openLink = nav.openLink;
    return options;
}

}  // namespace

AccountFilesSection::AccountFilesSection(state::ProviderContainer& container, AccountNavigation navigation,
                                         QString accountId, QWidget* parent)
    : QWidget(parent), container_(container), nav_(std::move(navigation)), accountId_(std::move(accountId)) {
    setObjectName(QStringLiteral("accountFilesSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    StoredFilesOwner own;
    own.owner.accountId = accountId_;
    SectionCardOptions accountCard;
    accountCard.title = uiText(&L::accountDocuments, "Account documents");
    accountCard.icon = kSpecialFolder;
    column->addWidget(new SectionCard(accountCard, new StoredFilesView(container_, own, filesOptions(nav_))));

    auto* jobs = new QWidget;
    projects_ = new QVBoxLayout(jobs);
    projects_->setContentsMargins(0, 0, 0, 0);
    projects_->setSpacing(4);
    SectionCardOptions jobsCard;
    jobsCard.title = uiText(&L::projectDocuments, "Job documents");
    jobsCard.icon = kFolderCopy;
    column->addWidget(new SectionCard(jobsCard, jobs));

    watch_ = std::make_unique<state::ProviderSubscription>(container_.listen(
        projectsListProvider(accountJobsKey(accountId_)), [this](const auto&) { renderProjects(); }));
    renderProjects();
}

AccountFilesSection::~AccountFilesSection() {
    if (watch_) watch_->close();
}

void AccountFilesSection::setExpanded(const QString& projectId, bool expanded) {
    if (expanded == expanded_.contains(projectId)) return;
    if (expanded)
        expanded_.insert(projectId);
    else
        expanded_.remove(projectId);
    renderProjects();
}

void AccountFilesSection::renderProjects() {
    clearLayoutLater(projects_);
    const state::AsyncValue<QList<Project>> value =
        container_.read(projectsListProvider(accountJobsKey(accountId_)));
    if (value.isLoading() && !value.hasValue()) {
        projects_->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    } else if (value.hasError() && !value.hasValue()) {
        auto* error = new QLabel(uiText(&L::errorGeneric, "Error"));
        projects_->addWidget(error);
    } else if (value.value().isEmpty()) {
        projects_->addWidget(emptyState(uiText(&L::noProjects, "No jobs")));
    } else {
        for (const Project& project : value.value()) projects_->addWidget(projectTile(project));
    }
}

QWidget* AccountFilesSection::emptyState(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(0, 16, 0, 16);
    styleLabel(label, TextRole::bodyMedium, hmColors(this)[u"muted"]);
    return label;
}

QWidget* AccountFilesSection::projectTile(const Project& project) {
    const HmColors& colors = hmColors(this);
    const bool open = expanded_.contains(project.id);
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("accountJobFiles"));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QToolButton;
    header->setObjectName(QStringLiteral("accountJobFilesToggle"));
    header->setAutoRaise(true);
    header->setCursor(Qt::PointingHandCursor);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setMinimumHeight(44);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(4, 4, 4, 4);
    auto* folder = new QLabel;
    folder->setFixedSize(32, 32);
    folder->setAlignment(Qt::AlignCenter);
    folder->setPixmap(glyphIcon(Glyph::folder, 18, colors[u"primary"]).pixmap(18, 18));
    folder->setStyleSheet(QStringLiteral("background: %1; border-radius: 16px;")
                              .arg(AppTheme::current().scheme.primaryContainer.name()));
    line->addWidget(folder);
    if (project.code && !project.code->isEmpty()) line->addWidget(new ProjectCodeBadge(*project.code));
    auto* title = new QLabel(localizedTitle(project, projectTexts()));
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::bodyMedium, {}, QFont::DemiBold);
    line->addWidget(title, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(
        glyphIcon(open ? Glyph::expandLess : kExpandMore, 20, colors[u"muted"]).pixmap(20, 20));
    line->addWidget(chevron);
    const QString id = project.id;
    connect(header, &QToolButton::clicked, this, [this, id] { setExpanded(id, !expanded_.contains(id)); });
    column->addWidget(header);
    if (open) {
        StoredFilesOwner owner;
        owner.projectId = project.id;
        auto* files = new StoredFilesView(container_, owner, filesOptions(nav_));
        files->setContentsMargins(0, 0, 0, 8);
        column->addWidget(files);
    }
    return tile;
}

}  // namespace hm
