// The jobs board's selection: the selection bar, the bottom action bar and the bulk move and delete.
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/job_board_state.h"
#include "data/state/crm/kanban_stages_state.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects_board/projects_kanban_screen.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QFrame* selectionStrip(const QString& name, const QColor& background, const QColor& line, QWidget* parent) {
    auto* strip = new QFrame(parent);
    strip->setObjectName(name);
    strip->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border-top: 1px solid %3; border-bottom: 1px solid %3; }")
            .arg(name, AppColors::css(background), AppColors::css(line)));
    strip->setVisible(false);
    return strip;
}

}  // namespace

void ProjectsKanbanScreen::buildSelectionBars() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    selectionBar_ =
        selectionStrip(QStringLiteral("kanbanSelectionBar"), colors[u"info-soft"], colors[u"line"], this);
    auto* top = new QHBoxLayout(selectionBar_);
    top->setContentsMargins(20, 6, 12, 6);
    selectionCount_ = new QLabel(selectionBar_);
    selectionCount_->setObjectName(QStringLiteral("kanbanSelectionCount"));
    styleLabel(selectionCount_, TextRole::labelLarge, colors[u"ink"], 600);
    top->addWidget(selectionCount_, 1);
    selectAll_ = new QPushButton(selectionBar_);
    selectAll_->setObjectName(QStringLiteral("kanbanSelectAll"));
    selectAll_->setFlat(true);
    selectAll_->setCursor(Qt::PointingHandCursor);
    connect(selectAll_, &QPushButton::clicked, this, [this] {
        const QSet<QString> shown = shownIds();
        if (selection_.allShown(shown)) {
            selection_.deselectAll();
        } else {
            QStringList ids;
            for (const KanbanColumn& column : shownBoard())
                for (const Project& project : column.cards) ids << project.id;
            selection_.selectAll(ids);
        }
        selectionChanged();
    });
    top->addWidget(selectAll_);
    auto* close = new QToolButton(selectionBar_);
    close->setObjectName(QStringLiteral("kanbanSelectionClose"));
    close->setAutoRaise(true);
    close->setIcon(glyphIcon(Glyph::close, 18, colors[u"ink"]));
    connect(close, &QToolButton::clicked, this, [this] {
        selection_.close();
        selectionChanged();
    });
    top->addWidget(close);

    actionBar_ = selectionStrip(QStringLiteral("kanbanActionBar"), colors[u"surface"], colors[u"line"], this);
    auto* bottom = new QHBoxLayout(actionBar_);
    bottom->setContentsMargins(20, 8, 20, 8);
    bottom->setSpacing(8);
    actionCount_ = new QLabel(actionBar_);
    styleLabel(actionCount_, TextRole::labelLarge, colors[u"ink"], 600);
    bottom->addWidget(actionCount_, 1);
    moveTo_ =
        new QPushButton(glyphIcon(Glyph::swap, 16, colors[u"primary"]), t.moveToStageLabel(), actionBar_);
    moveTo_->setObjectName(QStringLiteral("kanbanBulkMove"));
    moveTo_->setToolTip(t.moveToStageLabel());
    moveTo_->setCursor(Qt::PointingHandCursor);
    connect(moveTo_, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        const auto stages = container_.read(kanbanStagesListProvider);
        if (stages.hasValue())
            for (const KanbanStage& target : stages.value()) {
                if (!target.isActive || target.slug == u"_orphaned") continue;
                menu.addAction(getIconFromName(target.icon(), 16, QColor::fromRgba(target.color())),
                               kanbanStageDisplayName(target), this,
                               [this, target] { moveSelected(target); });
            }
        menu.exec(moveTo_->mapToGlobal(QPoint(0, -menu.sizeHint().height())));
    });
    bottom->addWidget(moveTo_);
    auto* bulk =
        new QPushButton(glyphIcon(Glyph::moreHoriz, 16, colors[u"ink"]), t.bulkActions(), actionBar_);
    bulk->setObjectName(QStringLiteral("kanbanBulkActions"));
    bulk->setToolTip(t.bulkActions());
    bulk->setCursor(Qt::PointingHandCursor);
    connect(bulk, &QPushButton::clicked, this, [this, bulk] {
        QMenu menu(this);
        const QColor danger = hmColors(this)[u"danger"];
        QAction* remove = menu.addAction(glyphIcon(Glyph::deleteOutline, 16, danger),
                                         uiTexts().deleteSelected(), this, [this] { deleteSelected(); });
        remove->setObjectName(QStringLiteral("delete"));
        menu.exec(bulk->mapToGlobal(QPoint(0, -menu.sizeHint().height())));
    });
    bottom->addWidget(bulk);
}

void ProjectsKanbanScreen::updateSelectionBars(ProjectViewMode mode, bool hasRows) {
    const AppLocalizations& t = uiTexts();
    const QString count = t.itemsSelected(selection_.count());
    selectionBar_->setVisible(selection_.active());
    selectionCount_->setText(count);
    selectAll_->setText(selection_.allShown(shownIds()) ? t.deselectAll() : t.selectAll());
    // The board has no action bar: there the selection bar alone stays above the columns.
    actionBar_->setVisible(selection_.active() && mode != ProjectViewMode::kanban && hasRows);
    actionCount_->setText(count);
    const auto stages = container_.read(kanbanStagesListProvider);
    moveTo_->setVisible(stages.hasValue() && !stages.value().isEmpty());
}

void ProjectsKanbanScreen::selectionChanged() {
    render();
}

QSet<QString> ProjectsKanbanScreen::shownIds() const {
    QSet<QString> ids;
    for (const KanbanColumn& column : shownBoard())
        for (const Project& project : column.cards) ids.insert(project.id);
    return ids;
}

QList<Project> ProjectsKanbanScreen::selectedProjects() const {
    const KanbanColumns board = shownBoard();
    QList<Project> chosen;
    for (const QString& id : selection_.ids()) {
        bool found = false;
        for (const KanbanColumn& column : board) {
            for (const Project& project : column.cards)
                if (project.id == id) {
                    chosen << project;
                    found = true;
                    break;
                }
            if (found) break;
        }
    }
    return chosen;
}

QCoro::Task<> ProjectsKanbanScreen::moveSelected(KanbanStage stage) {
    // A job a filter hides since it was picked has no card to move: it is left where it is.
    const QList<Project> chosen = selectedProjects();
    const QPointer<ProjectsKanbanScreen> self(this);
    // One after another, each with its own dialog, so each job's automation is decided for that job.
    for (const Project& project : chosen) {
        if (!self) co_return;
        auto move = self->moves_->moveKanbanProject(project, stage);
        co_await std::move(move);
    }
    if (!self) co_return;
    self->selection_.close();
    self->selectionChanged();
}

QCoro::Task<> ProjectsKanbanScreen::deleteSelected() {
    const AppLocalizations& t = uiTexts();
    const QPointer<ProjectsKanbanScreen> self(this);
    const QStringList ids = selection_.ids();
    if (ids.isEmpty() || !hooks_.confirmSoftDelete || !hooks_.runBulkDelete) co_return;
    qint64 reserved = 0;
    for (const Project& project : selectedProjects()) reserved += project.reservedPiecesCount;
    auto ask =
        hooks_.confirmSoftDelete(this, t.deleteSelected(), bulkDeleteQuestion(int(ids.size()), reserved));
    const std::optional<bool> answer = co_await std::move(ask);
    if (answer != true || !self) co_return;

    state::ProviderContainer& container = container_;
    const state::AsyncValue<KanbanColumns> server = container.read(projectsByKanbanStageProvider);
    const std::optional<KanbanColumns> fallback =
        server.hasValue() ? std::optional<KanbanColumns>(server.value()) : std::nullopt;
    const std::shared_ptr<OptimisticKanban> overlay = container.notifier(optimisticKanbanProvider);
    const std::optional<KanbanColumns> snapshot = overlay->snapshotProjectsByStage();
    // The cards leave the board before the backend answers.
    for (const QString& id : ids) overlay->removeProject(id, fallback);
    selection_.close();
    selectionChanged();

    const std::shared_ptr<CrmRepository> repository = container.read(crmRepositoryProvider());
    auto run =
        hooks_.runBulkDelete(this, t.deleteSelected(), ids, [repository](QString id) -> QCoro::Task<bool> {
            auto removal = repository->deleteProject(std::move(id));
            co_await std::move(removal);
            co_return true;
        });
    const BulkDeleteOutcome outcome = co_await std::move(run);
    if (!self) co_return;
    if (outcome.fail == 0) {
        for (const QString& id : ids) container.notifier(optimisticKanbanProvider)->markSynced(id);
        [](QPointer<ProjectsKanbanScreen> screen, state::ProviderContainer& holders) -> QCoro::Task<> {
            auto reload = invalidateProjectsKanbanCache(holders, true);
            co_await std::move(reload);
            if (screen) holders.notifier(optimisticKanbanProvider)->clearIfIdle();
        }(self, container);
    } else {
        container.notifier(optimisticKanbanProvider)->restoreProjectsByStage(snapshot);
        invalidateKanban();
    }
    QString lastError;
    if (outcome.lastError) {
        try {
            std::rethrow_exception(outcome.lastError);
        } catch (const std::exception& error) {
            lastError = friendlyErrorMessage(error);
        }
    }
    const BulkDeleteReport report = bulkDeleteReport(outcome.ok, outcome.fail, lastError);
    if (report.kind == BulkDeleteReport::Kind::success && hooks_.showSuccess)
        hooks_.showSuccess(this, report.text);
    if (report.kind == BulkDeleteReport::Kind::warning && hooks_.showWarning)
        hooks_.showWarning(this, report.text);
    if (report.kind == BulkDeleteReport::Kind::error && hooks_.showError) hooks_.showError(this, report.text);
}

}  // namespace hm
