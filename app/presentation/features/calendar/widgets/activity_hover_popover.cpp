#include "presentation/features/calendar/widgets/activity_hover_popover.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/models/project/project_extensions.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/notes/note_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_holders.h"
#include "presentation/features/calendar/widgets/activity_state_chip.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QWidget* popoverLine(char16_t icon, const QString& text, const QColor& iconColor, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("activityPopoverLine"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 1, 0, 1);
    line->setSpacing(6);
    auto* glyph = new QLabel(row);
    glyph->setPixmap(glyphIcon(icon, 14, iconColor).pixmap(14, 14));
    glyph->setAlignment(Qt::AlignTop);
    line->addWidget(glyph);
    auto* label = new QLabel(text, row);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    styleLabel(label, TextRole::bodySmall);
    line->addWidget(label, 1);
    return row;
}

QString popoverSqft(double value) {
    return QLocale(uiTexts().locale().tag()).toString(value, 'f', 1) + QStringLiteral(" sqft");
}

}  // namespace

ActivityHoverPopover::ActivityHoverPopover(state::ProviderContainer& container, ScheduledActivity activity,
                                           QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , container_(container)
    , activity_(std::move(activity))
    , watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("activityHoverPopover"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMinimumWidth(240);
    setMaximumWidth(320);
    const HmColors& colors = hmColors(this);
    setStyleSheet(QStringLiteral("QFrame#activityHoverPopover { background: %1; border: 1px solid %2;"
                                 " border-radius: 6px; }")
                      .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);

    auto* header = new QHBoxLayout;
    auto* dot = new QLabel(this);
    dot->setFixedSize(10, 10);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;")
                           .arg(activity_look::scheduledActivityColor(container_, activity_).name()));
    header->addWidget(dot);
    auto* type = new QLabel(activity_look::scheduledActivityTypeLabel(container_, activity_), this);
    styleLabel(type, TextRole::labelMedium, {}, 700);
    header->addWidget(type, 1);
    if (activity_.scheduledTime) {
        auto* time = new QLabel(activity_.formattedTime().value_or(*activity_.scheduledTime), this);
        styleLabel(time, TextRole::labelSmall, colors[u"muted"], 600);
        header->addWidget(time);
    }
    column->addLayout(header);

    const std::optional<Project>& job = activity_.project;
    auto* jobName = new QLabel(job ? projectName(*job) : uiText(&L::noProject, "No job"), this);
    jobName->setTextFormat(Qt::PlainText);
    jobName->setWordWrap(true);
    styleLabel(jobName, TextRole::titleSmall, {}, 600);
    column->addWidget(jobName);
    column->addWidget(new ActivityStateChip(activity_.currentState(), this), 0, Qt::AlignLeft);

    const QColor primary = colors[u"primary"];
    if (job && job->client) column->addWidget(popoverLine(Glyph::person, job->client->name, primary, this));
    if (const QString address = activity_.fullAddress(); !address.isEmpty())
        column->addWidget(popoverLine(Glyph::locationOn, address, primary, this));
    if (activity_.assignedUser)
        column->addWidget(popoverLine(Glyph::engineering, activity_.assignedUser->name, primary, this));
    if (!activity_.participants.empty()) {
        QStringList names;
        for (const User& person : activity_.participants) names << person.name;
        column->addWidget(popoverLine(Glyph::groups, names.join(QStringLiteral(", ")), primary, this));
    }
    if (activity_.isUnassigned())
        column->addWidget(popoverLine(Glyph::warningAmber, uiText(&L::unassigned, "Unassigned"),
                                      QColor::fromRgb(HmFixed::kWarning), this));
    const std::shared_ptr<const JobAreasSummary> areas = job ? job->jobAreas : nullptr;
    if (areas && areas->materialName && !areas->materialName->isEmpty())
        column->addWidget(popoverLine(Glyph::squareFoot, *areas->materialName, primary, this));
    const QList<JobAreaSummary> covered = coveredAreas(activity_);
    if (covered.size() >= 2) {
        auto* divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"line"].name()));
        column->addWidget(divider);
        for (const JobAreaSummary& area : covered) {
            auto* row = new QHBoxLayout;
            auto* name = new QLabel(area.name.isEmpty() ? QStringLiteral("\u2014") : area.name, this);
            name->setObjectName(QStringLiteral("activityPopoverArea"));
            name->setTextFormat(Qt::PlainText);
            styleLabel(name, TextRole::labelSmall);
            row->addWidget(name, 1);
            auto* size = new QLabel(popoverSqft(area.totalAreaSqft), this);
            styleLabel(size, TextRole::labelSmall, colors[u"muted"], 600);
            row->addWidget(size);
            column->addLayout(row);
            if (area.materialName && !area.materialName->isEmpty()) {
                auto* material = new QLabel(*area.materialName, this);
                material->setTextFormat(Qt::PlainText);
                material->setContentsMargins(12, 0, 0, 0);
                material->setStyleSheet(QStringLiteral("color: %1; font-style: italic; font-size: 11px;")
                                            .arg(colors[u"muted"].name()));
                column->addWidget(material);
            }
        }
    }
    if (activity_.notes && !activity_.notes->isEmpty()) {
        auto* notes = new NoteText(*activity_.notes, 4, this);
        notes->setObjectName(QStringLiteral("activityPopoverNotes"));
        notes->setStyleSheet(QStringLiteral("color: %1; font-style: italic;").arg(colors[u"muted"].name()));
        column->addWidget(notes);
    }
    notesSection_ = new QWidget(this);
    notesSection_->setObjectName(QStringLiteral("activityPopoverInternalNotes"));
    new QVBoxLayout(notesSection_);
    notesSection_->layout()->setContentsMargins(0, 4, 0, 0);
    column->addWidget(notesSection_);
    watcher_->watch(container_, activityInternalNotesProvider(activity_.id),
                    [this](const auto&) { showInternalNotes(); });
}

QList<JobAreaSummary> ActivityHoverPopover::coveredAreas(const ScheduledActivity& activity) {
    QList<JobAreaSummary> covered;
    if (!activity.project || !activity.project->jobAreas) return covered;
    for (const JobAreaSummary& area : activity.project->jobAreas->areas)
        if (activity.areaIds.isEmpty() || (area.id && activity.areaIds.contains(*area.id)))
            covered.append(area);
    return covered;
}

void ActivityHoverPopover::showInternalNotes() {
    auto* section = static_cast<QVBoxLayout*>(notesSection_->layout());
    clearLayoutLater(section);
    const auto notes = container_.read(activityInternalNotesProvider(activity_.id));
    const bool failed = notes.hasError() && !notes.isLoading();
    const bool loading = !failed && !notes.hasValue();
    if (!failed && !loading && notes.value().isEmpty()) {
        notesSection_->hide();
        adjustSize();
        return;
    }
    notesSection_->show();
    const HmColors& colors = hmColors(this);
    auto* shell = new QFrame(notesSection_);
    shell->setObjectName(QStringLiteral("activityInternalNotesShell"));
    QColor fill = colors[u"line"];
    fill.setAlphaF(0.45);
    shell->setStyleSheet(
        QStringLiteral("QFrame#activityInternalNotesShell { background: %1; border-left: 3px solid %2;"
                       " border-radius: 4px; }")
            .arg(fill.name(QColor::HexArgb), colors[u"primary"].name()));
    auto* column = new QVBoxLayout(shell);
    column->setContentsMargins(8, 6, 8, 6);
    auto* header = new QHBoxLayout;
    auto* lock = new QLabel(shell);
    lock->setPixmap(glyphIcon(Glyph::lockOutline, 14, colors[u"primary"]).pixmap(14, 14));
    header->addWidget(lock);
    auto* title = new QLabel(uiText(&L::internalNotes, "Internal Notes"), shell);
    styleLabel(title, TextRole::labelSmall, {}, 700);
    header->addWidget(title, 1);
    if (!loading && !failed) {
        auto* count = new QLabel(QString::number(notes.value().size()), shell);
        count->setObjectName(QStringLiteral("activityInternalNotesCount"));
        count->setStyleSheet(
            QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 0 6px;"
                           " font-weight: 700;")
                .arg(colors[u"primary"].name()));
        header->addWidget(count);
    }
    column->addLayout(header);
    if (loading) {
        auto* bar = new QProgressBar(shell);
        bar->setRange(0, 0);
        bar->setFixedHeight(2);
        bar->setTextVisible(false);
        column->addWidget(bar);
    } else if (failed) {
        auto* row = new QHBoxLayout;
        auto* error = new QLabel(uiText(&L::errorOccurred, "An error occurred"), shell);
        styleLabel(error, TextRole::bodySmall, colors[u"danger"]);
        row->addWidget(error, 1);
        auto* retry = new QToolButton(shell);
        retry->setObjectName(QStringLiteral("activityInternalNotesRetry"));
        retry->setIcon(glyphIcon(Glyph::refresh, 16, colors[u"ink"]));
        retry->setToolTip(uiText(&L::retry, "Retry"));
        retry->setAutoRaise(true);
        connect(retry, &QToolButton::clicked, this,
                [this] { container_.invalidate(activityInternalNotesProvider(activity_.id)); });
        row->addWidget(retry);
        column->addLayout(row);
    } else {
        auto* scroll = new QScrollArea(shell);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setMaximumHeight(190);
        auto* list = new QWidget(scroll);
        auto* entries = new QVBoxLayout(list);
        entries->setContentsMargins(0, 0, 0, 0);
        const QLocale locale(uiTexts().locale().tag());
        for (const ActivityInternalNote& note : notes.value()) {
            auto* top = new QHBoxLayout;
            auto* author =
                new QLabel(note.authorName.value_or(uiText(&L::migratedNoteAuthor, "Previous note")), list);
            author->setObjectName(QStringLiteral("activityInternalNoteAuthor"));
            author->setTextFormat(Qt::PlainText);
            styleLabel(author, TextRole::labelSmall, {}, 600);
            top->addWidget(author, 1);
            if (note.createdAt) {
                auto* when = new QLabel(
                    locale.toString(note.createdAt->toLocal().toQDateTime().date(), QLocale::ShortFormat),
                    list);
                styleLabel(when, TextRole::labelSmall, colors[u"muted"]);
                top->addWidget(when);
            }
            entries->addLayout(top);
            if (note.body && !note.body->trimmed().isEmpty())
                entries->addWidget(new NoteText(*note.body, {}, list));
            for (const ActivityInternalNoteAttachment& file : note.attachments) {
                auto* attachment = new QLabel(QStringLiteral("\U0001F4CE ") + file.originalName, list);
                attachment->setObjectName(QStringLiteral("activityInternalNoteAttachment"));
                attachment->setTextFormat(Qt::PlainText);
                styleLabel(attachment, TextRole::labelSmall, colors[u"muted"]);
                entries->addWidget(attachment);
            }
            entries->addSpacing(6);
        }
        scroll->setWidget(list);
        column->addWidget(scroll);
    }
    section->addWidget(shell);
    adjustSize();
}

void ActivityHoverPopover::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    if (onPointerEntered) onPointerEntered();
}

void ActivityHoverPopover::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    if (onPointerLeft) onPointerLeft();
}

}  // namespace hm
