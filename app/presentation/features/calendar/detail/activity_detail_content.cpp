#include "presentation/features/calendar/detail/activity_detail_content.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/detail/activity_detail_cards.h"
#include "presentation/features/calendar/detail/activity_field_actions.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/state/activity_detail_state.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_checklist_card.h"
#include "presentation/features/calendar/widgets/activity_internal_notes_card.h"
#include "presentation/features/calendar/widgets/activity_photos_card.h"
#include "presentation/features/calendar/widgets/customer_signature_card.h"
#include "presentation/features/calendar/widgets/time_tracking_card.h"

namespace hm {
namespace {

using L = AppLocalizations;

QWidget* detailLoadingCard() {
    auto* holder = new QWidget;
    auto* line = new QVBoxLayout(holder);
    line->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
    return new SectionCard(SectionCardOptions{}, holder);
}

QWidget* spacedColumn(const QList<QWidget*>& cards, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (QWidget* card : cards)
        if (card) layout->addWidget(card);
    layout->addStretch(1);
    return column;
}

}  // namespace

ActivityDetailContent::ActivityDetailContent(state::ProviderContainer& container, ScheduledActivity activity,
                                             std::function<void()> onReschedule, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , activity_(std::move(activity))
    , onReschedule_(std::move(onReschedule))
    , watcher_(new state::Watcher(this))
    , column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("activityDetailContent"));
    column_->setContentsMargins(0, 0, 0, 0);
    // The checklist and the photos load beside the activity; each arrival redraws the cards.
    auto redraw = [this](const auto&) {
        if (built_) QTimer::singleShot(0, this, [this] { rebuild(); });
    };
    watcher_->watch(container_, activityChecklistProvider(activity_.id), redraw);
    watcher_->watch(container_, activityPhotosProvider(activity_.id), redraw);
    watcher_->watch(container_, activityDetailRowsLayoutProvider, redraw);
    built_ = true;
    rebuild();
}

void ActivityDetailContent::setActivity(ScheduledActivity activity, std::function<void()> onReschedule) {
    activity_ = std::move(activity);
    onReschedule_ = std::move(onReschedule);
    rebuild();
}

void ActivityDetailContent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool rows = container_.read(activityDetailRowsLayoutProvider);
    if (activityDetailLayout(event->size().width(), rows) != shown_) rebuild();
}

QWidget* ActivityDetailContent::timeTracking() {
    timeTracking_ = nullptr;
    if (!activityShowsTimeTracking(activity_)) return nullptr;
    QPointer<ActivityDetailContent> self(this);
    state::ProviderContainer* store = &container_;
    const ScheduledActivity a = activity_;
    TimeTrackingActions actions;
    if (a.crewTravels()) actions.startTravel = [self, store, a] { handleStartTravel(self, *store, a); };
    actions.checkIn = [self, store, a] { handleCheckIn(self, *store, a); };
    actions.checkOut = [self, store, a] { handleCheckOut(self, *store, a); };
    actions.pause = [self, store, a] { handlePause(self, *store, a); };
    actions.resume = [self, store, a] { handleResume(self, *store, a); };
    timeTracking_ = new TimeTrackingCard(a, std::move(actions));
    return timeTracking_;
}

QWidget* ActivityDetailContent::checklistCard() {
    if (activity_.checklistTotalItems < 1 && activity_.status != ScheduledActivityStatus::inProgress)
        return nullptr;
    const auto value = container_.read(activityChecklistProvider(activity_.id));
    if (!value.hasValue()) return value.hasError() ? nullptr : detailLoadingCard();
    std::vector<ActivityChecklistItem> items;
    for (const auto& phase : value.value())
        for (const ActivityChecklistItem& item : phase.second) items.push_back(item);
    state::ProviderContainer* store = &container_;
    const QString id = activity_.id;
    return new ActivityChecklistCard(
        std::move(items), activity_.checklistTotalItems, activity_.checklistCompletedItems,
        [store, id](QString itemId) -> QCoro::Task<bool> {
            auto call = toggleChecklistItem(*store, id, itemId, std::nullopt);
            co_return (co_await std::move(call)).success();
        },
        [store, id](QString title) -> QCoro::Task<bool> {
            auto call = addChecklistItem(*store, id, title);
            co_return (co_await std::move(call)).success();
        });
}

QWidget* ActivityDetailContent::photosCard() {
    const auto value = container_.read(activityPhotosProvider(activity_.id));
    if (!value.hasValue()) return value.hasError() ? nullptr : detailLoadingCard();
    QPointer<ActivityDetailContent> self(this);
    state::ProviderContainer* store = &container_;
    const QString id = activity_.id;
    auto upload = [self, store, id](QString type) {
        [](QPointer<ActivityDetailContent> self, state::ProviderContainer* store, QString id,
           QString type) -> QCoro::Task<> {
            auto pick = appImagePickerService().pickImageAsBytes(self.data());
            const std::optional<PickedImage> picked = co_await std::move(pick);
            if (!picked || !self) co_return;
            auto call =
                uploadActivityPhoto(*store, id, picked->bytes, QFileInfo(picked->name).fileName(), type);
            const ApiActionResult result = co_await std::move(call);
            if (self && !result.success())
                SnackBarHelper::showActionFailure(self, result.error(),
                                                  uiText(&L::uploadFailed, "Failed to upload files"));
        }(self, store, id, type);
    };
    auto remove = [store, id](QString photoId) -> QCoro::Task<bool> {
        auto call = deleteActivityPhoto(*store, id, photoId);
        co_return (co_await std::move(call)).success();
    };
    return new ActivityPhotosCard(value.value(), upload, remove,
                                  activity_.status != ScheduledActivityStatus::cancelled);
}

QWidget* ActivityDetailContent::signatureCard() {
    if (activity_.type == ScheduledActivityType::install) return nullptr;
    if (activity_.status != ScheduledActivityStatus::inProgress &&
        activity_.status != ScheduledActivityStatus::completed)
        return nullptr;
    const bool stored = !activity_.customerSignature.value_or(QString()).isEmpty();
    CustomerSignatureCardOptions options;
    if (stored) {
        options.signature = activity_.customerSignature;
        options.signerName = activity_.customerSignatureName;
        options.signedAt = activity_.signedAt;
    }
    options.canCollect = !stored;
    if (activity_.project && activity_.project->client)
        options.initialCustomerName = activity_.project->client->name;
    state::ProviderContainer* store = &container_;
    const QString id = activity_.id;
    options.onSave = [store, id](QString dataUrl, QString name) -> QCoro::Task<> {
        auto call = saveSignature(*store, id, name, dataUrl);
        const ApiActionResult result = co_await std::move(call);
        if (!result.success()) {
            if (result.error()) std::rethrow_exception(result.error());
            throw std::runtime_error("signature not saved");
        }
    };
    auto* card = new CustomerSignatureCard(std::move(options));
    return new SectionCard(SectionCardOptions{}, card);
}

void ActivityDetailContent::rebuild() {
    if (page_) {
        // Out of the tree at once, so no search finds the old view before it is gone.
        page_->hide();
        page_->setParent(nullptr);
        page_->deleteLater();
    }
    const bool rows = container_.read(activityDetailRowsLayoutProvider);
    shown_ = activityDetailLayout(width(), rows);
    const ScheduledActivity& a = activity_;
    const bool narrow = shown_ == ActivityDetailLayout::narrow;
    const bool hasAddress = !a.fullAddress().trimmed().isEmpty();
    auto notes = [this] {
        QPointer<ActivityDetailContent> self(this);
        state::ProviderContainer* store = &container_;
        const ScheduledActivity copy = activity_;
        return activity_cards::notes(activity_, [self, store, copy] {
            if (self) editActivityNotes(self, *store, copy);
        });
    };
    QWidget* header = activity_cards::header(container_, a);
    QWidget* notesCard = notes();
    QWidget* internalNotes = new ActivityInternalNotesCard(container_, a.id);
    QWidget* schedule = activity_cards::schedule(a, timeTracking(), onReschedule_, !narrow);
    QWidget* participants = a.participants.empty() ? nullptr : activity_cards::participants(a);
    QWidget* address = narrow && hasAddress ? activity_cards::address(a) : nullptr;
    QWidget* change = a.changeReason && !a.changeReason->trimmed().isEmpty()
                          ? activity_cards::reason(uiText(&L::changeReason, "Reason for change"),
                                                   *a.changeReason, "changeReasonCard")
                          : nullptr;
    QWidget* cancellation =
        a.cancellationReason && !a.cancellationReason->trimmed().isEmpty()
            ? activity_cards::reason(uiText(&L::cancellationReason, "Cancellation reason"),
                                     *a.cancellationReason, "cancellationReasonCard")
            : nullptr;
    QWidget* checklist = checklistCard();
    QWidget* photos = photosCard();
    QWidget* signature = signatureCard();
    const bool started = a.startedAt || a.completedAt;
    QWidget* history = activity_cards::history(container_, a);
    if (!started) history->hide();  // shown once the audit trail has entries
    QWidget* files = activity_cards::files(container_, a);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("activityDetailScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(16, 16, 16, 100);  // the last card scrolls clear of the bottom bar
    layout->setSpacing(16);
    if (shown_ == ActivityDetailLayout::narrow || shown_ == ActivityDetailLayout::rows) {
        QList<QWidget*> cards =
            narrow ? QList<QWidget*>{header,    notesCard, internalNotes, schedule,  participants,
                                     address,   change,    cancellation,  checklist, photos,
                                     signature, history,   files}
                   : QList<QWidget*>{header,       notesCard, internalNotes, schedule,  participants, change,
                                     cancellation, checklist, photos,        signature, history,      files};
        auto* column = spacedColumn(cards, inner);
        if (!narrow) column->setMaximumWidth(1040);
        layout->addWidget(column, 0, narrow ? Qt::Alignment() : Qt::AlignHCenter);
    } else {
        const bool three = shown_ == ActivityDetailLayout::threeColumns;
        QList<QWidget*> first{header, schedule};
        QList<QWidget*> second{notesCard, internalNotes, change, cancellation};
        QList<QWidget*> third;
        (three ? second : first) << participants;
        (three ? third : second) << checklist << photos << signature << history;
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        row->addWidget(spacedColumn(first, inner), 1, Qt::AlignTop);
        row->addWidget(spacedColumn(second, inner), 1, Qt::AlignTop);
        if (three) row->addWidget(spacedColumn(third, inner), 1, Qt::AlignTop);
        layout->addLayout(row);
        layout->addWidget(files);
    }
    layout->addStretch(1);
    scroll->setWidget(inner);
    page_ = scroll;
    column_->addWidget(scroll);
}

}  // namespace hm
