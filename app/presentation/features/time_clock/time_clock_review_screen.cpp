#include "presentation/features/time_clock/time_clock_review_screen.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/date_format_context.h"
#include "data/datasources/time_entry_datasource.h"
#include "data/state/time_clock/time_entry_holders.h"
#include "presentation/common/banners/glass_alert.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/features/time_clock/time_clock_photo_tile.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/shared/state/timezone_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

namespace office = time_clock_office_rules;

const QColor kReviewOrange = QColor::fromRgba(0xFFFF9800);
const QColor kReviewGreen = QColor::fromRgba(0xFF43A047);
const QColor kReviewRed = QColor::fromRgba(0xFFE53935);
constexpr char16_t kReviewCancelGlyph = 0xe5c9;
constexpr char16_t kReviewInfoGlyph = 0xe88e;
constexpr char16_t kReviewNotesGlyph = 0xe26c;

QWidget* reviewTimeInfo(const QColor& color, char16_t glyph, const QString& label, const QString& value,
                        const QColor& valueColor, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(box);
    icon->setFixedSize(28, 28);
    icon->setAlignment(Qt::AlignCenter);
    QColor tint = color;
    tint.setAlphaF(0.12);
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 14px;").arg(tint.name(QColor::HexArgb)));
    icon->setPixmap(glyphPixmap(glyph, 14, color));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* caption = new QLabel(label, box);
    styleLabel(caption, TextRole::labelSmall, hmColors(parent)[u"muted"]);
    auto* figure = new QLabel(value, box);
    figure->setObjectName(QStringLiteral("reviewTimeValue"));
    styleLabel(figure, TextRole::bodyMedium, valueColor, QFont::DemiBold);
    texts->addWidget(caption);
    texts->addWidget(figure);
    row->addWidget(icon);
    row->addLayout(texts, 1);
    return box;
}

std::optional<TimeClockReviewScreen::Approval> approveWithDialog(QWidget* parent,
                                                                 ReviewApproveDialog::Setup setup) {
    ReviewApproveDialog dialog(std::move(setup), parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return TimeClockReviewScreen::Approval{dialog.choice(), dialog.note()};
}

std::optional<QString> rejectWithDialog(QWidget* parent) {
    const AppLocalizations& t = uiTexts();
    QDialog dialog(parent);
    dialog.setWindowTitle(t.rejectReview());
    auto* column = new QVBoxLayout(&dialog);
    auto* question = new QLabel(t.confirmReject(), &dialog);
    question->setWordWrap(true);
    column->addWidget(question);
    auto* caption = new QLabel(t.adminNotes(), &dialog);
    column->addWidget(caption);
    auto* note = new QPlainTextEdit(&dialog);
    note->setFixedHeight(72);
    column->addWidget(note);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.cancel(), &dialog);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* confirm = new QPushButton(t.rejectReview(), &dialog);
    confirm->setProperty("hmVariant", QStringLiteral("filledDanger"));
    QObject::connect(confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(confirm);
    column->addLayout(actions);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return note->toPlainText().trimmed();
}

}  // namespace

TimeClockReviewScreen::TimeClockReviewScreen(state::ProviderContainer& container, Hooks hooks,
                                             QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("TimeClockReviewScreen"));
    if (!hooks_.approve) hooks_.approve = &approveWithDialog;
    if (!hooks_.reject) hooks_.reject = &rejectWithDialog;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 0);
    auto* title = new QLabel(uiTexts().timeClockReviewRequests(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);
    body_ = new QStackedWidget(this);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    body_->addWidget(new QWidget(body_));
    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    list_ = new QVBoxLayout(content);
    list_->setContentsMargins(0, 8, 0, 16);
    list_->setSpacing(12);
    scroll->setWidget(content);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, pendingTimeEntryReviewsProvider, [this](const auto&) { showList(); });
}

int TimeClockReviewScreen::columnsFor(int width) {
    if (width >= 1536) return 4;
    if (width >= 1200) return 3;
    if (width >= 900) return 2;
    return 1;
}

QString TimeClockReviewScreen::zone() const {
    return container_.read(companyTimezoneProvider);
}

QString TimeClockReviewScreen::hourSkeleton() const {
    const auto settings = container_.read(userSettingsProvider);
    return time_clock_rules::hourSkeleton(
        settings.hasValue() ? std::optional<QString>(settings.value().timeFormat) : std::nullopt);
}

void TimeClockReviewScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (columnsFor(body_->width()) != columns_) showList();
}

void TimeClockReviewScreen::showList() {
    const auto value = container_.read(pendingTimeEntryReviewsProvider);
    if (!value.hasValue()) {
        if (value.hasError()) {
            QWidget* old = body_->widget(1);
            body_->insertWidget(
                1, new ErrorState({{}, friendlyErrorMessage(value.error()), {}, 64, true}, body_));
            body_->removeWidget(old);
            old->deleteLater();
            body_->setCurrentIndex(1);
        } else {
            body_->setCurrentIndex(0);
        }
        return;
    }
    body_->setCurrentIndex(2);
    clearLayoutLater(list_);
    const AppLocalizations& t = uiTexts();
    const QList<TimeEntry>& entries = value.value();
    columns_ = columnsFor(body_->width());
    if (entries.isEmpty()) {
        list_->addSpacing(height() / 5);
        list_->addWidget(
            new EmptyState({.icon = Glyph::checkCircle, .title = t.noPendingTimeClockReviews()}));
        list_->addStretch(1);
        return;
    }
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(header);
    icon->setPixmap(glyphPixmap(Glyph::pendingActions, 20, kReviewOrange));
    auto* count = new QLabel(t.reviewRequestCount(int(entries.size())), header);
    count->setObjectName(QStringLiteral("reviewRequestCount"));
    styleLabel(count, TextRole::titleSmall, kReviewOrange, QFont::DemiBold);
    headerRow->addWidget(icon);
    headerRow->addWidget(count, 1);
    list_->addWidget(header);
    // Masonry: each card goes to the column that is shortest so far.
    auto* grid = new QWidget;
    auto* columns = new QHBoxLayout(grid);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(16);
    QList<QVBoxLayout*> stacks;
    QList<int> heights;
    for (int i = 0; i < columns_; ++i) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(16);
        columns->addLayout(stack, 1);
        stacks.append(stack);
        heights.append(0);
    }
    for (const TimeEntry& entry : entries) {
        const auto shortest = std::min_element(heights.begin(), heights.end()) - heights.begin();
        QWidget* card = reviewCard(entry);
        stacks[shortest]->addWidget(card);
        heights[shortest] += card->sizeHint().height() + 16;
    }
    for (QVBoxLayout* stack : stacks) stack->addStretch(1);
    list_->addWidget(grid);
    list_->addStretch(1);
}

QWidget* TimeClockReviewScreen::reviewCard(const TimeEntry& entry) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const QString companyZone = zone();
    const QString skeleton = hourSkeleton();
    const QString locale = timeClockLocaleTag(container_);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("review-card-") + entry.id);
    card->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 14px; }")
            .arg(card->objectName(), colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);

    const QDateTime checkIn = office::wallClockOf(entry.checkInAt, companyZone);
    auto* header = new QHBoxLayout;
    header->addWidget(new UserAvatar(entry.user ? entry.user->avatar.value_or(QString()) : QString(),
                                     entry.user ? entry.user->name : QStringLiteral("?"), 20, card));
    auto* who = new QVBoxLayout;
    who->setSpacing(0);
    auto* name = new QLabel(entry.user ? entry.user->name : entry.userId, card);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleSmall, {}, QFont::DemiBold);
    auto* day = new QLabel(date_text::withSkeleton(checkIn, locale, QStringLiteral("yMMMEd")), card);
    styleLabel(day, TextRole::bodySmall, colors[u"muted"]);
    who->addWidget(name);
    who->addWidget(day);
    header->addLayout(who, 1);
    auto* badge = new QLabel(t.awaitingReview(), card);
    badge->setStyleSheet(
        QStringLiteral("color: %1; background: #FFF3E0; border: 1px solid %1; border-radius: 10px; "
                       "padding: 2px 8px;")
            .arg(kReviewOrange.name()));
    styleLabel(badge, TextRole::labelSmall, kReviewOrange, QFont::DemiBold);
    header->addWidget(badge, 0, Qt::AlignTop);
    column->addLayout(header);

    auto* times = new QHBoxLayout;
    times->addWidget(reviewTimeInfo(kReviewGreen, Glyph::login, t.checkInAt(),
                                    date_text::withSkeleton(checkIn, locale, skeleton), colors[u"ink"], card),
                     1);
    if (entry.checkOutAt) {
        const QDateTime checkOut = office::wallClockOf(*entry.checkOutAt, companyZone);
        times->addWidget(
            reviewTimeInfo(kReviewRed, Glyph::logout, t.checkOutAt(),
                           date_text::withSkeleton(checkOut, locale, skeleton) +
                               time_clock_rules::dayOffsetSuffix(checkIn.date(), checkOut.date()),
                           colors[u"ink"], card),
            1);
    } else {
        times->addWidget(reviewTimeInfo(colors[u"muted"], Glyph::logout, t.checkOutAt(), QStringLiteral("—"),
                                        colors[u"muted"], card),
                         1);
    }
    if (entry.totalMinutes.value_or(0) > 0)
        times->addWidget(
            reviewTimeInfo(colors[u"primary"], Glyph::accessTime, t.workedTime(),
                           time_clock_rules::hoursMinutesText(*entry.totalMinutes), colors[u"ink"], card),
            1);
    column->addLayout(times);
    if (entry.breakMinutes.value_or(0) > 0)
        column->addWidget(reviewTimeInfo(kReviewOrange, Glyph::restaurant, t.breakTime(),
                                         time_clock_rules::hoursMinutesText(*entry.breakMinutes),
                                         colors[u"ink"], card));
    if (entry.reviewReason && !entry.reviewReason->isEmpty()) {
        auto* reason = new QWidget;
        auto* reasonRow = new QHBoxLayout(reason);
        reasonRow->setContentsMargins(0, 0, 0, 0);
        auto* icon = new QLabel(reason);
        icon->setPixmap(glyphPixmap(kReviewInfoGlyph, 16, kReviewOrange));
        auto* texts = new QVBoxLayout;
        auto* caption = new QLabel(t.reviewReason(), reason);
        styleLabel(caption, TextRole::labelMedium, kReviewOrange, QFont::DemiBold);
        auto* text = new QLabel(*entry.reviewReason, reason);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        texts->addWidget(caption);
        texts->addWidget(text);
        reasonRow->addWidget(icon, 0, Qt::AlignTop);
        reasonRow->addLayout(texts, 1);
        column->addWidget(new GlassAlert(reason, kReviewOrange));
    }
    if (entry.checkInPhotoUrl || entry.checkOutPhotoUrl) {
        auto* photos = new QHBoxLayout;
        if (entry.checkInPhotoUrl)
            photos->addWidget(new TimeClockPhotoTile(t.checkInPhoto(), *entry.checkInPhotoUrl, kReviewGreen,
                                                     150, 200, card));
        if (entry.checkOutPhotoUrl)
            photos->addWidget(new TimeClockPhotoTile(t.checkOutPhoto(), *entry.checkOutPhotoUrl, kReviewRed,
                                                     150, 200, card));
        photos->addStretch(1);
        column->addLayout(photos);
    }
    const auto mutedLine = [&](char16_t glyph, const QString& text, const char* key) {
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel(card);
        icon->setPixmap(glyphPixmap(glyph, 16, colors[u"muted"]));
        auto* label = new QLabel(text, card);
        label->setObjectName(QString::fromLatin1(key));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        styleLabel(label, TextRole::bodySmall, colors[u"muted"]);
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(label, 1);
        column->addLayout(row);
    };
    if (entry.checkInAddress) mutedLine(Glyph::locationOn, *entry.checkInAddress, "reviewAddress");
    if (entry.notes && !entry.notes->isEmpty()) mutedLine(kReviewNotesGlyph, *entry.notes, "reviewNotes");

    auto* line = new QFrame(card);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"line"].name()));
    column->addWidget(line);
    auto* adjust = new QPushButton(glyphIcon(Glyph::edit, 16, colors[u"primary"]), t.adjustTimes(), card);
    adjust->setObjectName(QStringLiteral("review-adjust-") + entry.id);
    adjust->setProperty("hmVariant", QStringLiteral("outlined"));
    column->addWidget(adjust);
    auto* decisions = new QHBoxLayout;
    auto* reject = new QPushButton(glyphIcon(kReviewCancelGlyph, 16, kReviewRed), t.rejectReview(), card);
    reject->setObjectName(QStringLiteral("review-reject-") + entry.id);
    reject->setMinimumHeight(36);
    reject->setProperty("hmVariant", QStringLiteral("outlinedDanger"));
    auto* approveButton =
        new QPushButton(glyphIcon(Glyph::check, 16, QColor(Qt::white)), t.approveReview(), card);
    approveButton->setObjectName(QStringLiteral("review-approve-") + entry.id);
    approveButton->setMinimumHeight(36);
    decisions->addWidget(reject, 1);
    decisions->addWidget(approveButton, 1);
    column->addLayout(decisions);
    for (QPushButton* button : {adjust, reject, approveButton}) button->setEnabled(!resolving_);
    connect(adjust, &QPushButton::clicked, this, [this, entry] { approve(entry, true); });
    connect(approveButton, &QPushButton::clicked, this, [this, entry] { approve(entry, false); });
    connect(reject, &QPushButton::clicked, this, [this, entry] { this->reject(entry); });
    return card;
}

QCoro::Task<void> TimeClockReviewScreen::approve(TimeEntry entry, bool startAdjusting) {
    if (resolving_) co_return;
    const std::optional<Approval> approval = hooks_.approve(
        this, {entry, zone(), hourSkeleton(), timeClockLocaleTag(container_), startAdjusting, hooks_.picker});
    if (!approval) co_return;
    // Every argument a named value, and the task awaited from a variable: the compiler loses temporaries
    // inside a co_await expression.
    const std::optional<QString> note =
        approval->note.isEmpty() ? std::nullopt : std::optional<QString>(approval->note);
    const office::ReviewCorrection correction = office::reviewCorrection(approval->choice, entry);
    auto call = resolve(entry, QStringLiteral("approve"), note, correction);
    co_await std::move(call);
}

QCoro::Task<void> TimeClockReviewScreen::reject(TimeEntry entry) {
    if (resolving_) co_return;
    const std::optional<QString> note = hooks_.reject(this);
    if (!note) co_return;
    const std::optional<QString> sent = note->isEmpty() ? std::nullopt : note;
    auto call = resolve(entry, QStringLiteral("reject"), sent, office::ReviewCorrection{});
    co_await std::move(call);
}

QCoro::Task<void> TimeClockReviewScreen::resolve(TimeEntry entry, QString action, std::optional<QString> note,
                                                 office::ReviewCorrection correction) {
    // The approval can never record a shift that ends before it starts.
    if (correction.checkIn || correction.checkOut) {
        office::ReviewChoice shown{true, correction.checkIn, correction.checkOut, QString()};
        if (office::reviewTimesOutOfOrder(shown, entry, zone())) co_return;
    }
    QPointer<TimeClockReviewScreen> self(this);
    state::ProviderContainer& container = container_;
    const QString companyZone = zone();
    resolving_ = true;
    showList();
    const auto wire = [&companyZone](const std::optional<QDateTime>& wall) -> std::optional<QString> {
        if (!wall) return std::nullopt;
        return office::companyWallClockText(*wall, companyZone);
    };
    std::exception_ptr failure;
    try {
        const auto source = container.read(timeEntryDatasourceProvider());
        const std::optional<QString> checkIn = wire(correction.checkIn);
        const std::optional<QString> checkOut = wire(correction.checkOut);
        auto call = source->resolveReview(entry.id, action, checkIn, checkOut, note, correction.breakMinutes);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        container.invalidate(pendingTimeEntryReviewsProvider);
        for (const auto& member : timeEntryListProvider.liveMembers()) container.invalidate(member);
    }
    if (!self) co_return;
    if (failure)
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    else
        SnackBarHelper::showSuccess(
            this, action == u"approve" ? uiTexts().reviewApproved() : uiTexts().reviewRejected());
    resolving_ = false;
    showList();
}

}  // namespace hm
