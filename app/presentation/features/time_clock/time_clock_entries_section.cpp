#include "presentation/features/time_clock/time_clock_entries_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/services/timezone_service.h"
#include "core/state/provider_container.h"
#include "core/utils/date_format_context.h"
#include "data/models/user_settings.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kEntryGreen = QColor::fromRgba(0xFF43A047);
const QColor kEntryOrange = QColor::fromRgba(0xFFFF9800);
const QColor kEntryBlue = QColor::fromRgba(0xFF2196F3);
const QColor kEntryRed = QColor::fromRgba(0xFFE53935);
constexpr int kRecentEntriesShown = 20;

QLabel* entryGlyph(char16_t glyph, const QColor& color, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(glyph, size, color));
    return label;
}

qint64 entryWorkedMinutes(const TimeEntry& entry) {
    if (entry.totalMinutes) return *entry.totalMinutes;
    if (!entry.checkOutAt) return 0;
    return (entry.checkOutAt->millisecondsSinceEpoch() - entry.checkInAt.millisecondsSinceEpoch()) / 60000;
}

void addNoEntriesYet(QVBoxLayout* column, QWidget* parent) {
    column->addSpacing(32);
    auto* none = new QLabel(uiTexts().noEntriesYet(), parent);
    none->setAlignment(Qt::AlignCenter);
    styleLabel(none, TextRole::bodyMedium, hmColors(parent)[u"muted"]);
    column->addWidget(none);
    column->addSpacing(32);
}

QWidget* reviewBanner(const TimeEntry& entry, const TimeClockEntriesSection::OnReview& onReview,
                      QWidget* parent) {
    const AppLocalizations& t = uiTexts();
    QColor color = kEntryRed;
    char16_t glyph = Glyph::cancelOutline;
    QString text = t.reviewRejected();
    if (entry.reviewStatus == QStringLiteral("pending")) {
        color = kEntryOrange, glyph = Glyph::pendingActions, text = t.awaitingReview();
    } else if (entry.reviewStatus == QStringLiteral("approved")) {
        color = kEntryGreen, glyph = Glyph::checkCircleOutline, text = t.reviewApproved();
    }
    auto* banner = new QFrame(parent);
    banner->setObjectName(QStringLiteral("timeClockReviewBanner"));
    QColor soft = color;
    soft.setAlphaF(0.12);
    banner->setStyleSheet(QStringLiteral("#timeClockReviewBanner { background: %1; border-radius: 10px; }")
                              .arg(soft.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(entryGlyph(glyph, color, 16, banner), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(text, banner);
    styleLabel(title, TextRole::labelMedium, color);
    texts->addWidget(title);
    if (entry.reviewReason && !entry.reviewReason->isEmpty()) {
        auto* reason = new QLabel(*entry.reviewReason, banner);
        reason->setTextFormat(Qt::PlainText);
        reason->setWordWrap(true);
        reason->setMaximumHeight(reason->fontMetrics().lineSpacing() * 2 + 2);
        styleLabel(reason, TextRole::bodySmall, hmColors(banner)[u"muted"]);
        texts->addWidget(reason);
    }
    row->addLayout(texts, 1);
    if (onReview && entry.reviewStatus == QStringLiteral("pending")) {
        auto* review = new QPushButton(t.reviewEntry(), banner);
        review->setObjectName(QStringLiteral("timeClockReviewEntry"));
        review->setProperty("hmVariant", QStringLiteral("text"));
        QObject::connect(review, &QPushButton::clicked, banner, [onReview, entry] { onReview(entry); });
        row->addWidget(review, 0, Qt::AlignVCenter);
    }
    return banner;
}

}  // namespace

QString timeClockLocaleTag(state::ProviderContainer& container) {
    const AppLocalizations* texts = AppLocalizations::current();
    const LocaleId viewLocale = texts ? texts->locale() : LocaleId::fromLocale(QLocale());
    std::optional<FormatSettings> format;
    const state::AsyncValue<UserSettings> settings = container.read(userSettingsProvider);
    if (const UserSettings* loaded = settings.valueOrNull())
        format = FormatSettings{loaded->locale, loaded->currency, loaded->timeFormat};
    return DateFormatContext::fromSettings(format, viewLocale).locale().tag();
}

QDateTime TimeClockTimeText::inZone(const DateTime& instant) const {
    return TimezoneService::convertToTimezone(instant, zone);
}

QString TimeClockTimeText::time(const DateTime& instant) const {
    return date_text::withSkeleton(inZone(instant), localeTag, hourSkeleton);
}

QString TimeClockTimeText::time24(const DateTime& instant) const {
    return date_text::withSkeleton(inZone(instant), localeTag, QStringLiteral("Hm"));
}

QString TimeClockTimeText::date(const DateTime& instant) const {
    return date_text::withSkeleton(inZone(instant), localeTag, QStringLiteral("yMMMd"));
}

TimeClockEntriesSection::TimeClockEntriesSection(QWidget* parent) : QWidget(parent) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

void TimeClockEntriesSection::show(const state::AsyncValue<WholeList<TimeEntry>>& entries,
                                   const TimeClockTimeText& text) {
    clearLayoutLater(column_);
    const AppLocalizations& t = uiTexts();
    auto* header = new QLabel(t.recentEntries(), this);
    styleLabel(header, TextRole::titleMedium, {}, QFont::DemiBold);
    column_->addWidget(header);
    column_->addSpacing(8);
    if (entries.hasError() && !entries.hasValue()) {
        column_->addWidget(new ErrorState({{}, friendlyErrorMessage(entries.error()), {}, 40, true}, this));
        return;
    }
    if (!entries.hasValue()) {
        column_->addWidget(new AppLoader(40, {}, {}, this), 0, Qt::AlignHCenter);
        return;
    }
    const WholeList<TimeEntry>& list = entries.value();
    if (list.items.isEmpty()) {
        addNoEntriesYet(column_, this);
        return;
    }
    const QColor primary = hmColors(this)[u"primary"];
    QString lastDate;
    for (int i = 0; i < list.items.size() && i < kRecentEntriesShown; ++i) {
        const TimeEntry& entry = list.items[i];
        const QString date = text.date(entry.checkInAt);
        if (date != lastDate) {
            if (!lastDate.isEmpty()) column_->addSpacing(8);
            // A widget, not a bare layout: redrawing the list hides and drops the widgets of its layout.
            auto* header = new QWidget(this);
            auto* row = new QHBoxLayout(header);
            row->setContentsMargins(0, 0, 0, 0);
            auto* label = new QLabel(date, header);
            label->setObjectName(QStringLiteral("timeClockDateHeader"));
            styleLabel(label, TextRole::labelLarge, primary, QFont::Bold);
            row->addWidget(label);
            auto* rule = new QFrame(header);
            rule->setFixedHeight(1);
            QColor faint = primary;
            faint.setAlphaF(0.3);
            rule->setStyleSheet(QStringLiteral("background: %1;").arg(faint.name(QColor::HexArgb)));
            row->addWidget(rule, 1);
            column_->addWidget(header);
            column_->addSpacing(4);
            lastDate = date;
        }
        column_->addWidget(entryCard(entry, text));
        column_->addSpacing(8);
    }
    if (list.capped) {
        // The backend holds more than the pages read: say so rather than show a short list as complete.
        auto* more = new QLabel(t.timeClockListCapped(), this);
        more->setObjectName(QStringLiteral("timeClockListCapped"));
        more->setWordWrap(true);
        styleLabel(more, TextRole::bodySmall, hmColors(this)[u"warning"]);
        column_->addWidget(more);
    }
}

void TimeClockEntriesSection::showDay(const QDate& day,
                                      const state::AsyncValue<WholeList<TimeEntry>>& entries,
                                      const TimeClockTimeText& text, const std::function<void()>& onClose,
                                      const OnReview& onReview) {
    clearLayoutLater(column_);
    const AppLocalizations& t = uiTexts();
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    const QString dayText =
        date_text::withSkeleton(QDateTime(day, QTime(12, 0)), text.localeTag, QStringLiteral("yMMMd"));
    auto* title = new QLabel(dayText, header);
    title->setObjectName(QStringLiteral("timeClockSelectedDay"));
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    auto* close = new QPushButton(glyphIcon(Glyph::close, 18, hmColors(this)[u"ink"]), QString(), header);
    close->setObjectName(QStringLiteral("timeClockSelectedDayClose"));
    close->setToolTip(t.close());
    close->setProperty("hmVariant", QStringLiteral("icon"));
    connect(close, &QPushButton::clicked, this, [onClose] {
        if (onClose) onClose();
    });
    row->addWidget(title, 1);
    row->addWidget(close);
    column_->addWidget(header);
    column_->addSpacing(8);
    if (entries.hasError() && !entries.hasValue()) {
        column_->addWidget(new ErrorState({{}, friendlyErrorMessage(entries.error()), {}, 40, true}, this));
        return;
    }
    if (!entries.hasValue()) {
        column_->addWidget(new AppLoader(40, {}, {}, this), 0, Qt::AlignHCenter);
        return;
    }
    QList<TimeEntry> ofDay;
    for (const TimeEntry& entry : entries.value().items)
        if (text.inZone(entry.checkInAt).date() == day) ofDay.append(entry);
    if (ofDay.isEmpty()) {
        addNoEntriesYet(column_, this);
        return;
    }
    column_->addWidget(daySummary(ofDay, text, dayText, this, onReview));
}

QWidget* TimeClockEntriesSection::entryCard(const TimeEntry& entry, const TimeClockTimeText& text) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("timeClockEntryCard"));
    card->setStyleSheet(
        QStringLiteral("#timeClockEntryCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    const bool closed = entry.checkOutAt.has_value();
    row->addWidget(entryGlyph(closed ? Glyph::checkCircle : Glyph::timer, closed ? kEntryGreen : kEntryOrange,
                              24, card));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(text.date(entry.checkInAt), card);
    styleLabel(title, TextRole::bodyLarge, {}, QFont::DemiBold);
    texts->addWidget(title);
    const QString out = closed ? text.time24(*entry.checkOutAt) : t.inProgress();
    auto* span = new QLabel(text.time24(entry.checkInAt) + QStringLiteral(" → ") + out, card);
    styleLabel(span, TextRole::bodyMedium, colors[u"muted"]);
    texts->addWidget(span);
    if (entry.totalMinutes && *entry.totalMinutes > 0) {
        QString hours = time_clock_rules::hoursWithOneDecimal(*entry.totalMinutes) + u'h';
        if (entry.breakMinutes && *entry.breakMinutes >= 1)
            hours += QStringLiteral(" (%1: %2min)").arg(t.breakDuration()).arg(*entry.breakMinutes);
        auto* total = new QLabel(hours, card);
        styleLabel(total, TextRole::bodySmall, colors[u"primary"], QFont::DemiBold);
        texts->addWidget(total);
    }
    row->addLayout(texts, 1);
    if (entry.user) {
        auto* who = new QLabel(entry.user->name, card);
        who->setTextFormat(Qt::PlainText);
        styleLabel(who, TextRole::bodySmall, colors[u"muted"]);
        row->addWidget(who);
    }
    return card;
}

QWidget* TimeClockEntriesSection::daySummary(const QList<TimeEntry>& entries, const TimeClockTimeText& text,
                                             const QString& title, QWidget* parent,
                                             const OnReview& onReview) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(parent);
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("timeClockDaySummary"));
    card->setStyleSheet(
        QStringLiteral("#timeClockDaySummary { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    auto* head = new QHBoxLayout;
    head->addWidget(entryGlyph(Glyph::timeline, colors[u"primary"], 20, card));
    auto* heading = new QLabel(title.isEmpty() ? t.todaysTimeline() : title, card);
    styleLabel(heading, TextRole::titleSmall, {}, QFont::DemiBold);
    head->addWidget(heading, 1);
    column->addLayout(head);
    qint64 worked = 0;
    qint64 breaks = 0;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const TimeEntry& entry = *it;
        worked += entryWorkedMinutes(entry);
        breaks += entry.breakMinutes.value_or(0);
        const auto event = [&](char16_t glyph, const QColor& color, const QString& label,
                               const QString& when) {
            auto* line = new QHBoxLayout;
            line->addWidget(entryGlyph(glyph, color, 18, card));
            auto* name = new QLabel(label, card);
            styleLabel(name, TextRole::bodyMedium);
            line->addWidget(name, 1);
            auto* time = new QLabel(when, card);
            time->setObjectName(QStringLiteral("timeClockEventTime"));
            styleLabel(time, TextRole::bodyMedium, colors[u"muted"]);
            line->addWidget(time);
            column->addLayout(line);
        };
        event(Glyph::login, kEntryGreen, t.clockedInAt(), text.time(entry.checkInAt));
        if (entry.breakStartAt)
            event(Glyph::restaurant, kEntryOrange, t.breakStarted(), text.time(*entry.breakStartAt));
        if (entry.breakEndAt)
            event(Glyph::freeBreakfast, kEntryBlue, t.breakEnded(), text.time(*entry.breakEndAt));
        if (entry.checkOutAt)
            event(Glyph::logout, kEntryRed, t.clockedOutAt(),
                  text.time(*entry.checkOutAt) +
                      time_clock_rules::dayOffsetSuffix(text.inZone(entry.checkInAt).date(),
                                                        text.inZone(*entry.checkOutAt).date()));
    }
    auto* rule = new QFrame(card);
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    auto* totals = new QHBoxLayout;
    const auto figure = [&](const QString& label, qint64 minutes, const QColor& color) {
        auto* box = new QVBoxLayout;
        auto* value = new QLabel(time_clock_rules::hoursMinutesText(minutes), card);
        value->setAlignment(Qt::AlignCenter);
        styleLabel(value, TextRole::titleMedium, color, QFont::DemiBold);
        auto* name = new QLabel(label, card);
        name->setAlignment(Qt::AlignCenter);
        styleLabel(name, TextRole::labelSmall, colors[u"muted"]);
        box->addWidget(value);
        box->addWidget(name);
        totals->addLayout(box, 1);
    };
    figure(t.totalTime(), worked + breaks, colors[u"primary"]);
    if (breaks > 0) figure(t.breakLabel(), breaks, kEntryOrange);
    figure(t.netWorked(), std::clamp<qint64>(worked, 0, 99999), kEntryGreen);
    column->addLayout(totals);
    for (const TimeEntry& entry : entries)
        if (entry.needsReview) column->addWidget(reviewBanner(entry, onReview, card));
    return card;
}

}  // namespace hm
