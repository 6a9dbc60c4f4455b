#include "presentation/features/time_clock/time_clock_admin_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "data/state/time_clock/time_entry_holders.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/edit_time_entry_dialog.h"
#include "presentation/features/time_clock/time_clock_admin_entry_tile.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/features/time_clock/time_clock_plain_button.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/shared/state/timezone_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

namespace office = time_clock_office_rules;

const QColor kAdminBlue = QColor::fromRgba(0xFF2196F3);
const QColor kAdminGreen = QColor::fromRgba(0xFF43A047);
const QColor kAdminOrange = QColor::fromRgba(0xFFFF9800);
constexpr char16_t kAdminAddAlarmGlyph = 0xe193;
constexpr char16_t kAdminListGlyph = 0xe896;
constexpr char16_t kAdminExpandMoreGlyph = 0xe5cf;

void openEntryDialogNonModal(state::ProviderContainer& container, QWidget* parent,
                             std::optional<TimeEntry> entry, QString companyZone) {
    auto* dialog = new EditTimeEntryDialog(container, std::move(entry), std::move(companyZone), {}, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->show();
}

QPushButton* adminChip(const QString& text, bool selected, const HmColors& colors, QWidget* parent) {
    auto* chip = new QPushButton(text, parent);
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setCursor(Qt::PointingHandCursor);
    stylePlainButton(
        chip,
        QStringLiteral(
            "QPushButton { text-align: center; border: 1px solid %1; border-radius: 14px; padding: 5px 12px; "
            "background: %2; } QPushButton:checked { border: 2px solid %3; background: %4; "
            "font-weight: 600; }")
            .arg(colors[u"line"].name(), colors[u"surface"].name(), colors[u"primary"].name(),
                 colors[u"info-soft"].name()));
    return chip;
}

QLabel* adminMiniChip(char16_t glyph, const QString& text, const QColor& color, QWidget* parent) {
    auto* chip = new QLabel(parent);
    QColor tint = color;
    tint.setAlphaF(0.1);
    chip->setText(text);
    chip->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 2px 8px; "
                                       "font-weight: 600;")
                            .arg(tint.name(QColor::HexArgb), color.name()));
    (void)glyph;
    return chip;
}

QFrame* adminCard(QWidget* parent, QVBoxLayout** column) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("adminCard"));
    const HmColors& colors = hmColors(parent);
    card->setStyleSheet(
        QStringLiteral("#adminCard { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    *column = new QVBoxLayout(card);
    (*column)->setContentsMargins(14, 12, 14, 12);
    return card;
}

}  // namespace

TimeClockAdminScreen::TimeClockAdminScreen(state::ProviderContainer& container, Hooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("TimeClockAdminScreen"));
    if (!hooks_.pickDate) hooks_.pickDate = &DateRangeField::calendarPicker;
    if (!hooks_.openEntry)
        hooks_.openEntry = [this](QWidget* parentWidget, std::optional<TimeEntry> entry,
                                  QString companyZone) {
            openEntryDialogNonModal(container_, parentWidget, std::move(entry), std::move(companyZone));
        };
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 0);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(t.timeClockAdmin(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    auto* add = new QToolButton(this);
    add->setObjectName(QStringLiteral("adminAddEntry"));
    add->setToolTip(t.addTimeEntry());
    add->setIcon(glyphIcon(kAdminAddAlarmGlyph, 22, colors[u"ink"]));
    add->setAutoRaise(true);
    connect(add, &QToolButton::clicked, this, [this] { hooks_.openEntry(this, std::nullopt, zone()); });
    bar->addWidget(add);
    badge_ = new QToolButton(this);
    badge_->setObjectName(QStringLiteral("adminReviewsBadge"));
    badge_->setToolTip(t.pendingReviews());
    badge_->setIcon(glyphIcon(Glyph::pendingActions, 22, colors[u"ink"]));
    badge_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    badge_->setAutoRaise(true);
    badge_->hide();
    connect(badge_, &QToolButton::clicked, this, [this] {
        if (hooks_.push) hooks_.push(QStringLiteral("/time-clock-review"));
    });
    bar->addWidget(badge_);
    outer->addLayout(bar);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 8, 0, 16);
    column_->setSpacing(12);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    auto* badgeWatcher = new state::Watcher(this);
    badgeWatcher->watch(container_, pendingTimeEntryReviewsProvider, [this](const auto&) { showBadge(); });
    periodWatcher_ = new state::Watcher(this);
    applyPreset(QStringLiteral("this_week"));
}

QString TimeClockAdminScreen::zone() const {
    return container_.read(companyTimezoneProvider);
}

void TimeClockAdminScreen::applyPreset(const QString& key) {
    const std::optional<office::DayPeriod> period =
        office::presetPeriod(key, Clock::instance().now().toLocalTime().date());
    if (!period) return;
    period_ = *period;
    preset_ = key;
    watchPeriod();
}

void TimeClockAdminScreen::pickCustomRange() {
    const QDate today = Clock::instance().now().toLocalTime().date();
    const std::optional<QDate> first = hooks_.pickDate(this, period_.first, QDate(2024, 1, 1), today);
    if (!first) return;
    const std::optional<QDate> last = hooks_.pickDate(this, qMax(*first, period_.last), *first, today);
    if (!last) return;
    period_ = {*first, *last};
    preset_ = QStringLiteral("custom");
    watchPeriod();
}

void TimeClockAdminScreen::selectUser(const QString& userId) {
    selectedUserId_ = selectedUserId_ == userId ? std::nullopt : std::optional<QString>(userId);
    watchPeriod();
}

void TimeClockAdminScreen::clearUser() {
    selectedUserId_.reset();
    watchPeriod();
}

void TimeClockAdminScreen::toggleUser(const QString& userId) {
    if (!expandedUsers_.remove(userId)) expandedUsers_.insert(userId);
    showAll();
}

void TimeClockAdminScreen::toggleEntry(const QString& entryId) {
    if (!expandedEntries_.remove(entryId)) expandedEntries_.insert(entryId);
    showAll();
}

void TimeClockAdminScreen::refresh() {
    for (const auto& member : timeEntryListProvider.liveMembers()) container_.invalidate(member);
    for (const auto& member : timeEntrySummaryProvider.liveMembers()) container_.invalidate(member);
}

void TimeClockAdminScreen::watchPeriod() {
    periodWatcher_->clear();
    const QString from = calendar_day::key(period_.first);
    const QString to = calendar_day::key(period_.last);
    periodWatcher_->watch(
        container_, timeEntryListProvider({from, to, selectedUserId_}), [this](const auto&) { showAll(); },
        false);
    periodWatcher_->watch(
        container_, timeEntrySummaryProvider({from, to}), [this](const auto&) { showAll(); }, false);
    showAll();
}

void TimeClockAdminScreen::showBadge() {
    const auto reviews = container_.read(pendingTimeEntryReviewsProvider);
    const bool shown = reviews.hasValue() && !reviews.value().isEmpty();
    badge_->setVisible(shown);
    if (shown) badge_->setText(QString::number(reviews.value().size()));
}

QWidget* TimeClockAdminScreen::chipStrip(const QList<QWidget*>& chips) {
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("time-clock-chip-strip"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QWidget* chip : chips) row->addWidget(chip);
    row->addStretch(1);
    return strip;
}

QWidget* TimeClockAdminScreen::periodCard() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    QVBoxLayout* column = nullptr;
    QFrame* card = adminCard(this, &column);
    const std::pair<const char*, QString> presets[] = {{"this_week", t.thisWeek()},
                                                       {"last_week", t.lastWeek()},
                                                       {"this_month", t.thisMonth()},
                                                       {"last_month", t.lastMonth()},
                                                       {"custom", t.customRange()}};
    QList<QWidget*> chips;
    for (const auto& [key, label] : presets) {
        const QString id = QString::fromLatin1(key);
        QPushButton* chip = adminChip(label, preset_ == id, colors, card);
        chip->setObjectName(QStringLiteral("admin-preset-") + id);
        connect(chip, &QPushButton::clicked, this, [this, id] {
            if (id == u"custom") {
                QMetaObject::invokeMethod(
                    this, [this] { pickCustomRange(); }, Qt::QueuedConnection);
            } else if (preset_ != id) {
                QMetaObject::invokeMethod(
                    this, [this, id] { applyPreset(id); }, Qt::QueuedConnection);
            } else {
                showAll();  // the selected chip stays selected
            }
        });
        chips.append(chip);
    }
    column->addWidget(chipStrip(chips));
    const QString locale = timeClockLocaleTag(container_);
    auto* range = new QLabel(
        date_text::withSkeleton(QDateTime(period_.first, QTime(12, 0)), locale, QStringLiteral("yMMMd")) +
            QStringLiteral(" – ") +
            date_text::withSkeleton(QDateTime(period_.last, QTime(12, 0)), locale, QStringLiteral("yMMMd")),
        card);
    range->setObjectName(QStringLiteral("adminPeriodText"));
    styleLabel(range, TextRole::bodyMedium, colors[u"muted"]);
    auto* rangeRow = new QHBoxLayout;
    auto* icon = new QLabel(card);
    icon->setPixmap(glyphPixmap(Glyph::dateRange, 18, colors[u"muted"]));
    rangeRow->addWidget(icon);
    rangeRow->addWidget(range, 1);
    column->addLayout(rangeRow);
    return card;
}

QWidget* TimeClockAdminScreen::summarySection(const QList<TimeEntrySummaryItem>& items) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    qint64 total = 0;
    qint64 entries = 0;
    for (const TimeEntrySummaryItem& item : items) total += item.totalMinutes, entries += item.totalEntries;
    auto* stats = new QHBoxLayout;
    stats->setSpacing(12);
    const auto stat = [&](const QColor& color, char16_t glyph, const QString& label, const QString& value,
                          const char* key) {
        QVBoxLayout* box = nullptr;
        QFrame* card = adminCard(section, &box);
        card->setObjectName(QString::fromLatin1(key));
        card->setStyleSheet(
            QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 14px; }")
                .arg(card->objectName(), colors[u"surface"].name(), colors[u"line"].name()));
        auto* icon = new QLabel(card);
        icon->setPixmap(glyphPixmap(glyph, 22, color));
        auto* figure = new QLabel(value, card);
        figure->setObjectName(QStringLiteral("adminStatValue"));
        styleLabel(figure, TextRole::headlineSmall, color, QFont::Bold);
        auto* caption = new QLabel(label, card);
        styleLabel(caption, TextRole::bodySmall, colors[u"muted"]);
        for (QLabel* part : {icon, figure, caption}) {
            part->setAlignment(Qt::AlignCenter);
            box->addWidget(part);
        }
        stats->addWidget(card, 1);
    };
    stat(colors[u"primary"], Glyph::accessTime, t.totalHoursWorked(),
         time_clock_rules::hoursMinutesText(total), "adminStatTotal");
    stat(kAdminBlue, kAdminListGlyph, t.totalEntries(), QString::number(entries), "adminStatEntries");
    stat(kAdminGreen, Glyph::trendingUp, t.avgHoursPerDay(),
         time_clock_rules::hoursMinutesText(office::averageMinutesPerDay(total, period_)),
         "adminStatAverage");
    column->addLayout(stats);

    QVBoxLayout* filter = nullptr;
    QFrame* card = adminCard(section, &filter);
    auto* heading = new QHBoxLayout;
    auto* icon = new QLabel(card);
    icon->setPixmap(glyphPixmap(Glyph::people, 18, colors[u"ink"]));
    auto* caption = new QLabel(t.filterByEmployee(), card);
    styleLabel(caption, TextRole::titleSmall, {}, QFont::DemiBold);
    heading->addWidget(icon);
    heading->addWidget(caption, 1);
    if (selectedUserId_) {
        auto* all = new QPushButton(t.allEmployees(), card);
        all->setObjectName(QStringLiteral("adminAllEmployees"));
        all->setProperty("hmVariant", QStringLiteral("text"));
        connect(all, &QPushButton::clicked, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { clearUser(); }, Qt::QueuedConnection);
        });
        heading->addWidget(all);
    }
    filter->addLayout(heading);
    QList<QWidget*> chips;
    for (const TimeEntrySummaryItem& item : items) {
        QPushButton* chip = adminChip(
            item.user.name + QStringLiteral(" · ") + time_clock_rules::hoursMinutesText(item.totalMinutes),
            selectedUserId_ == item.user.id, colors, card);
        chip->setObjectName(QStringLiteral("admin-user-") + item.user.id);
        const QString id = item.user.id;
        connect(chip, &QPushButton::clicked, this, [this, id] {
            QMetaObject::invokeMethod(
                this, [this, id] { selectUser(id); }, Qt::QueuedConnection);
        });
        chips.append(chip);
    }
    filter->addWidget(chipStrip(chips));
    column->addWidget(card);
    return section;
}

QWidget* TimeClockAdminScreen::entriesByUser(const QList<TimeEntry>& entries) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const QString companyZone = zone();
    const QString locale = timeClockLocaleTag(container_);
    const auto settings = container_.read(userSettingsProvider);
    const TimeClockAdminEntryTile::Look look{
        companyZone,
        time_clock_rules::hourSkeleton(
            settings.hasValue() ? std::optional<QString>(settings.value().timeFormat) : std::nullopt),
        locale, width() < 600};
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (const office::UserEntries& group : office::groupByUser(entries)) {
        QVBoxLayout* box = nullptr;
        QFrame* card = adminCard(section, &box);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        const bool open = expandedUsers_.contains(group.userId);
        auto* header = new QPushButton(card);
        header->setObjectName(QStringLiteral("admin-employee-") + group.userId);
        stylePlainButton(header, QStringLiteral("QPushButton { min-height: 64px; }"));
        header->setMinimumHeight(64);
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(14, 8, 14, 8);
        const QString name = group.user ? group.user->name : group.userId;
        row->addWidget(new UserAvatar(group.user ? group.user->avatar.value_or(QString()) : QString(),
                                      group.user ? name : QStringLiteral("?"), 20, header));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* title = new QLabel(name, header);
        title->setTextFormat(Qt::PlainText);
        styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
        auto* sub = new QLabel(
            QStringLiteral("%1 %2 · %3")
                .arg(group.entries.size())
                .arg(t.totalEntries().toLower(), time_clock_rules::hoursMinutesText(group.workedMinutes)),
            header);
        sub->setObjectName(QStringLiteral("adminEmployeeTotals"));
        styleLabel(sub, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(title);
        texts->addWidget(sub);
        row->addLayout(texts, 1);
        auto* arrow = new QLabel(header);
        arrow->setPixmap(glyphPixmap(open ? Glyph::expandLess : kAdminExpandMoreGlyph, 22, colors[u"muted"]));
        row->addWidget(arrow);
        const QString userId = group.userId;
        connect(header, &QPushButton::clicked, this, [this, userId] {
            QMetaObject::invokeMethod(
                this, [this, userId] { toggleUser(userId); }, Qt::QueuedConnection);
        });
        box->addWidget(header);
        if (open) {
            for (const office::DayEntries& day : office::groupByDay(group.entries, companyZone)) {
                auto* strip = new QFrame(card);
                strip->setObjectName(QStringLiteral("adminDayStrip"));
                strip->setStyleSheet(
                    QStringLiteral("#adminDayStrip { background: %1; }").arg(colors[u"surface-2"].name()));
                auto* stripRow = new QHBoxLayout(strip);
                stripRow->setContentsMargins(14, 6, 14, 6);
                auto* icon = new QLabel(strip);
                icon->setPixmap(glyphPixmap(Glyph::calendar, 16, colors[u"primary"]));
                auto* dayText = new QLabel(date_text::withSkeleton(QDateTime(day.day, QTime(12, 0)), locale,
                                                                   QStringLiteral("yMMMEd")),
                                           strip);
                styleLabel(dayText, TextRole::labelLarge, {}, QFont::DemiBold);
                stripRow->addWidget(icon);
                stripRow->addWidget(dayText, 1);
                stripRow->addWidget(adminMiniChip(Glyph::accessTime,
                                                  time_clock_rules::hoursMinutesText(day.workedMinutes),
                                                  colors[u"primary"], strip));
                if (day.breakMinutes > 0)
                    stripRow->addWidget(adminMiniChip(Glyph::restaurant,
                                                      time_clock_rules::hoursMinutesText(day.breakMinutes),
                                                      kAdminOrange, strip));
                box->addWidget(strip);
                for (const TimeEntry& entry : day.entries) {
                    const QString entryId = entry.id;
                    box->addWidget(new TimeClockAdminEntryTile(
                        entry, look, expandedEntries_.contains(entryId),
                        [this, entryId] {
                            QMetaObject::invokeMethod(
                                this, [this, entryId] { toggleEntry(entryId); }, Qt::QueuedConnection);
                        },
                        [this, entry] { hooks_.openEntry(this, entry, zone()); }, card));
                }
            }
        }
        column->addWidget(card);
    }
    return section;
}

void TimeClockAdminScreen::showAll() {
    clearLayoutLater(column_);
    const AppLocalizations& t = uiTexts();
    column_->addWidget(periodCard());
    const QString from = calendar_day::key(period_.first);
    const QString to = calendar_day::key(period_.last);
    const auto failure = [this](std::exception_ptr error) {
        return new ErrorState({{}, friendlyErrorMessage(error), {}, 48, true});
    };
    const auto summary = container_.read(timeEntrySummaryProvider({from, to}));
    if (summary.hasValue()) {
        if (!summary.value().isEmpty()) column_->addWidget(summarySection(summary.value()));
    } else if (summary.hasError()) {
        column_->addWidget(failure(summary.error()));
    } else {
        column_->addWidget(new AppLoader(40, {}, {}), 0, Qt::AlignHCenter);
    }
    const auto list = container_.read(timeEntryListProvider({from, to, selectedUserId_}));
    if (list.hasValue()) {
        if (list.value().items.isEmpty())
            column_->addWidget(new EmptyState({.icon = Glyph::accessTime, .title = t.noTimeEntries()}));
        else
            column_->addWidget(entriesByUser(list.value().items));
        if (list.value().capped) {
            // The period holds more entries than were read: the groups and their sums are not the whole
            // story.
            auto* more = new QLabel(t.timeClockListCapped());
            more->setObjectName(QStringLiteral("timeClockListCapped"));
            more->setWordWrap(true);
            styleLabel(more, TextRole::bodySmall, hmColors(this)[u"warning"]);
            column_->addWidget(more);
        }
    } else if (list.hasError()) {
        column_->addWidget(failure(list.error()));
    } else {
        column_->addWidget(new AppLoader(40, {}, {}), 0, Qt::AlignHCenter);
    }
    column_->addStretch(1);
}

}  // namespace hm
