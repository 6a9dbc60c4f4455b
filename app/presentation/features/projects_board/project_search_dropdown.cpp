#include "presentation/features/projects_board/project_search_dropdown.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/job_board_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects_board/project_kanban_card.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr char16_t kSearchFieldGlyph = 0xe8b6;  // search
constexpr char16_t kSearchOffGlyph = 0xea76;    // search_off

bool searchTextHas(const std::optional<QString>& text, const QString& needle) {
    return text && text->toLower().contains(needle);
}

}  // namespace

QList<Project> ProjectSearchDropdown::localMatches(const QList<Project>& jobs, const QString& query) {
    const QString needle = query.toLower();
    QList<Project> matches;
    for (const Project& job : jobs) {
        const bool hit =
            searchTextHas(job.code, needle) || searchTextHas(job.title, needle) ||
            (job.client && job.client->name.toLower().contains(needle)) ||
            searchTextHas(job.description, needle) || searchTextHas(job.formattedAddress, needle) ||
            searchTextHas(job.billToAccountName, needle) || searchTextHas(job.accountName, needle);
        if (hit) matches << job;
    }
    return matches;
}

ProjectSearchDropdown::ProjectSearchDropdown(state::ProviderContainer& container,
                                             std::function<void(const Project&)> onChosen, QWidget* parent)
    : QWidget(parent), container_(container), onChosen_(std::move(onChosen)) {
    setObjectName(QStringLiteral("ProjectSearchDropdown"));
    const HmColors& colors = hmColors(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("kanbanSearch"));
    field_->setPlaceholderText(uiTexts().searchProjects());
    field_->setClearButtonEnabled(true);
    field_->addAction(glyphIcon(kSearchFieldGlyph, 20, colors[u"muted"]), QLineEdit::LeadingPosition);
    field_->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: %3px;"
                       " padding: 8px 6px; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"]))
            .arg(qRound(scaledRadius(this, 8))));
    field_->installEventFilter(this);
    layout->addWidget(field_);
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, [this] { performSearch(pending_); });
    connect(field_, &QLineEdit::textChanged, this, &ProjectSearchDropdown::onTextChanged);
}

ProjectSearchDropdown::~ProjectSearchDropdown() {
    debounce_.stop();
    hideList();
}

bool ProjectSearchDropdown::isListShown() const {
    return list_ && list_->isVisible();
}

bool ProjectSearchDropdown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::FocusIn && !field_->text().isEmpty()) showList();
    if (watched == field_ && event->type() == QEvent::FocusOut) {
        QTimer::singleShot(200, this, [this] {
            if (!field_->hasFocus() && !(list_ && list_->underMouse())) hideList();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void ProjectSearchDropdown::onTextChanged(const QString& text) {
    debounce_.stop();
    if (text.isEmpty()) {
        clearSearch();
        return;
    }
    searching_ = true;
    pending_ = text;
    showList();
    debounce_.start();
}

void ProjectSearchDropdown::performSearch(const QString& query) {
    mergeRemoteResults(query);
    const state::AsyncValue<QList<Project>> jobs = container_.read(allProjectsProvider);
    if (jobs.isLoading()) return;
    if (jobs.hasError()) {
        results_.clear();
        searching_ = false;
    } else {
        results_ = localMatches(jobs.value(), query);
        // With nothing found here the loader stays until the backend has answered.
        searching_ = results_.isEmpty();
    }
    renderList();
}

QCoro::Task<> ProjectSearchDropdown::mergeRemoteResults(QString query) {
    const QPointer<ProjectSearchDropdown> self(this);
    const auto repository = container_.read(crmRepositoryProvider());
    QList<Project> found;
    bool failed = false;
    try {
        found = (co_await repository->getProjectsPaginated(1, query)).projects;
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Project search remote pass failed: ") + QString::fromUtf8(error.what()));
        failed = true;
    }
    // An answer for an older text is dropped; blanks added around it do not make it older.
    if (!self || self->field_->text().trimmed() != query.trimmed()) co_return;
    if (!failed) {
        for (const Project& job : found) {
            const bool listed = std::any_of(self->results_.begin(), self->results_.end(),
                                            [&](const Project& shown) { return shown.id == job.id; });
            if (!listed) self->results_ << job;
        }
    }
    self->searching_ = false;
    self->renderList();
}

void ProjectSearchDropdown::clearSearch() {
    debounce_.stop();
    results_.clear();
    searching_ = false;
    hideList();
}

void ProjectSearchDropdown::choose(const Project& project) {
    hideList();
    {
        const QSignalBlocker quiet(field_);
        field_->clear();
    }
    results_.clear();
    searching_ = false;
    field_->clearFocus();
    if (onChosen_) onChosen_(project);
}

void ProjectSearchDropdown::showList() {
    if (!list_) {
        QWidget* host = window();
        const HmColors& colors = hmColors(this);
        list_ = new QFrame(host);
        list_->setObjectName(QStringLiteral("projectSearchList"));
        list_->setStyleSheet(
            QStringLiteral(
                "#projectSearchList { background: %1; border: 1px solid %2; border-radius: %3px; }")
                .arg(AppColors::css(colors[u"surface"]),
                     AppColors::css(AppColors::withAlpha(colors[u"line"], 0.8)))
                .arg(qRound(scaledRadius(this, 12))));
        auto* outer = new QVBoxLayout(list_);
        outer->setContentsMargins(8, 8, 8, 8);
        auto* scroll = new QScrollArea(list_);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget(scroll);
        listLayout_ = new QVBoxLayout(content);
        listLayout_->setContentsMargins(0, 0, 0, 0);
        listLayout_->setSpacing(6);
        scroll->setWidget(content);
        outer->addWidget(scroll);
    }
    renderList();
    list_->show();
    list_->raise();
}

void ProjectSearchDropdown::hideList() {
    if (list_) {
        list_->deleteLater();
        list_ = nullptr;
        listLayout_ = nullptr;
    }
}

void ProjectSearchDropdown::renderList() {
    if (!list_ || !listLayout_) return;
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    QWidget* content = listLayout_->parentWidget();
    const HmColors& colors = hmColors(this);
    if (searching_) {
        listLayout_->addWidget(new AppLoader(24, {}, {}, content), 0, Qt::AlignCenter);
    } else if (results_.isEmpty()) {
        auto* row = new QWidget(content);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 16, 16, 16);
        auto* icon = new QLabel(row);
        icon->setPixmap(glyphPixmap(kSearchOffGlyph, 18, colors[u"muted"]));
        line->addWidget(icon);
        auto* text = new QLabel(uiTexts().noResultsFound(), row);
        text->setObjectName(QStringLiteral("projectSearchEmpty"));
        styleLabel(text, TextRole::bodySmall, colors[u"muted"]);
        line->addWidget(text, 1);
        listLayout_->addWidget(row);
    } else {
        for (const Project& job : results_) {
            ProjectKanbanCardOptions card;
            card.project = job;
            card.onTap = [this, job] { choose(job); };
            listLayout_->addWidget(new ProjectKanbanCard(std::move(card), content));
        }
    }
    listLayout_->addStretch(1);
    placeList();
}

void ProjectSearchDropdown::placeList() {
    if (!list_) return;
    QWidget* host = list_->parentWidget();
    const QPoint below = field_->mapTo(host, QPoint(0, field_->height() + 4));
    const int height = searching_ || results_.isEmpty() ? 80 : std::min(400, 24 + int(results_.size()) * 150);
    list_->setGeometry(below.x(), below.y(), field_->width(), height);
}

}  // namespace hm
