#include "presentation/features/calendar/screens/calendar_screen.h"

#include <QCalendarWidget>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/storage/preferences.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/json/enum_table.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/team/departments_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/banners/info_banner.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/activity_type_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/create_activity/create_activity_dialog.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/calendar_day_view.h"
#include "presentation/features/calendar/widgets/calendar_filter_bar.h"
#include "presentation/features/calendar/widgets/calendar_map_view.h"
#include "presentation/features/calendar/widgets/calendar_month_view.h"
#include "presentation/features/calendar/widgets/calendar_person_sheet.h"
#include "presentation/features/calendar/widgets/calendar_salesperson_sheet.h"
#include "presentation/features/calendar/widgets/calendar_search_results.h"
#include "presentation/features/calendar/widgets/calendar_week_view.h"
#include "presentation/features/calendar/widgets/google_calendar_sheet.h"
#include "presentation/features/calendar/widgets/mobile_week_strip.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;
namespace pages = calendar_pages;

QToolButton* calendarBarButton(char16_t glyph, const QString& tooltip, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyphIcon(glyph, 22, hmColors(parent)[u"ink"]));
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    button->setToolTip(tooltip);
    return button;
}

char16_t viewModeGlyph(CalendarViewMode mode) {
    switch (mode) {
        case CalendarViewMode::week:
            return Glyph::viewWeek;
        case CalendarViewMode::month:
            return Glyph::viewMonth;
        case CalendarViewMode::day:
            return Glyph::viewDay;
    }
    return Glyph::viewWeek;
}

QString viewModeText(CalendarViewMode mode) {
    switch (mode) {
        case CalendarViewMode::week:
            return uiText(&L::weekView, "Week");
        case CalendarViewMode::month:
            return uiText(&L::monthView, "Month");
        case CalendarViewMode::day:
            return uiText(&L::dayView, "Day");
    }
    return {};
}

// The type chips: the company's active custom types, then every built-in type but "custom".
QList<CalendarTypeEntry> calendarTypeEntries(state::ProviderContainer& container) {
    QList<CalendarTypeEntry> entries;
    for (const CompanyActivityType& type : container.read(activeCompanyActivityTypesProvider))
        entries.append({type.key, type.name, QColor::fromRgba(type.color())});
    const ActivityTypeColors colors = container.read(activityTypeColorsProvider);
    for (ScheduledActivityType type : systemActivityTypes()) {
        const QString label = activityTypeLabel(type).section(QLatin1Char('/'), 0, 0).trimmed();
        const auto color = colors.find(type);
        entries.append(
            {enumJsonText(type), label,
             color != colors.end() ? color->second : QColor::fromRgba(activityTypeLook(type).color)});
    }
    return entries;
}

// Departments that are active, shown in filters and typed; none while they load or failed.
QList<CalendarDepartmentEntry> calendarDepartmentEntries(state::ProviderContainer& container,
                                                         const QColor& accent) {
    QList<CalendarDepartmentEntry> entries;
    const auto departments = container.read(departmentsProvider);
    if (!departments.hasValue() || departments.hasError()) return entries;
    for (const Department& department : departments.value()) {
        if (!department.isActive || !department.showInFilters || department.activityTypes.isEmpty()) continue;
        QString hex = department.color;
        if (hex.startsWith(QLatin1Char('#'))) hex.remove(0, 1);
        bool ok = false;
        const uint rgb = hex.toUInt(&ok, 16);
        entries.append({department.name, ok && hex.size() == 6 ? QColor::fromRgb(0xFF000000 | rgb) : accent,
                        QSet<QString>(department.activityTypes.begin(), department.activityTypes.end())});
    }
    return entries;
}

}  // namespace

CalendarScreen::CalendarScreen(state::ProviderContainer& container, std::optional<QString> activityId,
                               QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , focusedDate_(today())
    , searchDebounce_(new QTimer(this))
    , watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("calendarScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* appBar = new QWidget(this);
    auto* barRow = new QHBoxLayout(appBar);
    barRow->setContentsMargins(24, 12, 16, 4);
    auto* title = new QLabel(uiText(&L::calendar, "Calendar"), appBar);
    styleLabel(title, TextRole::titleLarge);
    barRow->addWidget(title, 1);
    auto* searchButton = calendarBarButton(Glyph::search, uiText(&L::search, "Search"),
                                           QStringLiteral("calendarSearch"), appBar);
    connect(searchButton, &QToolButton::clicked, this, [this] { toggleSearch(); });
    barRow->addWidget(searchButton);
    auto* todayButton = calendarBarButton(Glyph::today, uiText(&L::goToToday, "Go to Today"),
                                          QStringLiteral("calendarToday"), appBar);
    connect(todayButton, &QToolButton::clicked, this, [this] { goToToday(); });
    barRow->addWidget(todayButton);
    barRow->addWidget(moreMenuButton());
    auto* createButton = new QPushButton(glyphIcon(Glyph::add, 18, hmColors(appBar)[u"on-primary"]),
                                         uiText(&L::newActivity, "New Activity"), appBar);
    createButton->setObjectName(QStringLiteral("calendarCreateActivity"));
    connect(createButton, &QPushButton::clicked, this, [this] { openCreateActivity(); });
    barRow->addWidget(createButton);
    column->addWidget(appBar);

    searchPanel_ = new QWidget(this);
    auto* searchRow = new QHBoxLayout(searchPanel_);
    searchRow->setContentsMargins(16, 4, 16, 4);
    searchField_ = new QLineEdit(searchPanel_);
    searchField_->setObjectName(QStringLiteral("calendarSearchField"));
    searchField_->setPlaceholderText(uiText(&L::searchActivitiesHint, "Search activities, clients, crew..."));
    searchField_->setClearButtonEnabled(true);
    searchRow->addWidget(searchField_);
    searchPanel_->hide();
    column->addWidget(searchPanel_);
    searchDebounce_->setSingleShot(true);
    searchDebounce_->setInterval(kSearchDebounceMs);
    connect(searchField_, &QLineEdit::textChanged, this, [this] { searchDebounce_->start(); });
    connect(searchDebounce_, &QTimer::timeout, this, [this] {
        searchQuery_ = searchField_->text();
        showPage(page_);
    });

    CalendarFilterBar::Hooks hooks;
    hooks.onPeople = [this] { QTimer::singleShot(0, this, [this] { showPersonSheet(); }); };
    hooks.onClearPeople = [this] {
        if (assignedUserIds_.isEmpty()) return;
        mutateFilters([this] {
            assignedUserIds_.clear();
            assignedUserNames_.clear();
        });
        persistOnlyMine();
    };
    hooks.onSalesperson = [this] { QTimer::singleShot(0, this, [this] { showSalespersonSheet(); }); };
    hooks.onClearSalesperson = [this] { applySalespeople({}); };
    hooks.onOnlyMine = [this] {
        const QString id = ownId();
        mutateFilters([this, id] {
            const bool mine = assignedUserIds_ == QStringList{id};
            assignedUserIds_ = mine ? QStringList() : QStringList{id};
            assignedUserNames_.clear();
            if (!mine) assignedUserNames_.insert(id, ownName());
        });
        persistOnlyMine();
    };
    hooks.onAllTypes = [this] { mutateFilters([this] { selectedTypeKeys_.clear(); }); };
    hooks.onToggleType = [this](const QString& key) {
        mutateFilters([this, key] {
            if (!selectedTypeKeys_.remove(key)) selectedTypeKeys_.insert(key);
        });
    };
    hooks.onDepartment = [this](const QSet<QString>& keys) {
        mutateFilters(
            [this, keys] { selectedTypeKeys_ = selectedTypeKeys_ == keys ? QSet<QString>() : keys; });
    };
    hooks.onTypeList = [this] { showTypeList(); };
    filterBar_ = new CalendarFilterBar(std::move(hooks), this);
    column->addWidget(filterBar_);

    if (const auto session = container_.read(authProvider);
        session.user && session.user->company && session.user->company->seesOnlyAssignedSchedule()) {
        InfoBannerOptions notice;
        notice.title = uiText(&L::calendarAssignedOnlyNotice, "You only see activities assigned to you");
        notice.message = uiText(&L::calendarAssignedOnlyNoticeHint,
                                "To see the whole company schedule, ask an admin to turn on \"See the whole "
                                "schedule\" in Settings > Team.");
        notice.dismissalKey = QStringLiteral("calendar_assigned_only");
        auto* banner = new InfoBanner(notice, this);
        banner->setContentsMargins(16, 0, 16, 8);
        column->addWidget(banner);
    }

    content_ = new QStackedWidget(this);
    pageHolder_ = new QWidget(content_);
    pageLayout_ = new QVBoxLayout(pageHolder_);
    pageLayout_->setContentsMargins(0, 0, 0, 0);
    content_->addWidget(pageHolder_);
    results_ = new CalendarSearchResults(container_, content_);
    content_->addWidget(results_);
    column->addWidget(content_, 1);

    // Type chips follow the company's types and colours.
    auto chipsChanged = [this](const auto&) { redrawFilters(); };
    watcher_->watch(container_, activeCompanyActivityTypesProvider, chipsChanged, false);
    watcher_->watch(container_, activityTypeColorsProvider, chipsChanged, false);
    watcher_->watch(container_, departmentsProvider, chipsChanged, false);
    redrawFilters();
    showPage(page_);
    restoreOnlyMine();
    QTimer::singleShot(0, this, [this, activityId] {
        prefetchAround(page_);
        if (activityId && !activityId->isEmpty())
            handleDeepLink(*activityId);
        else
            applyCompanyDefaultView();
    });
}

CalendarScreen::~CalendarScreen() = default;

QDate CalendarScreen::today() const {
    return Clock::instance().now().date();
}

bool CalendarScreen::wideLayout() const {
    return width() >= 600 || !isVisible();
}

bool CalendarScreen::canManage() const {
    const auto session = container_.read(authProvider);
    return session.user && session.user->company &&
           session.user->company->hasPermission(QStringLiteral("calendar.manage"));
}

QString CalendarScreen::ownId() const {
    const auto session = container_.read(authProvider);
    return session.user ? session.user->id : QString();
}

QString CalendarScreen::companyId() const {
    const auto session = container_.read(authProvider);
    return session.user && session.user->company ? session.user->company->id : QString();
}

QString CalendarScreen::ownName() const {
    const auto session = container_.read(authProvider);
    return session.user ? session.user->name : QString();
}

void CalendarScreen::redrawFilters() {
    filterBar_->show(CalendarFilterBar::Selection{assignedUserIds_, assignedUserNames_, selectedTypeKeys_,
                                                  ownId(), salespersonIds_, salespersonNames_},
                     calendarTypeEntries(container_),
                     calendarDepartmentEntries(container_, hmColors(this)[u"ink"]));
}

void CalendarScreen::showTypeList() {
    // It hides after each tap and shows itself again, so it lives until the next opening replaces it.
    delete findChild<QMenu*>(QStringLiteral("calendarTypeList"), Qt::FindDirectChildrenOnly);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("calendarTypeList"));
    auto fill = [this, menu] {
        menu->clear();
        if (!selectedTypeKeys_.isEmpty()) {
            QAction* all = menu->addAction(uiText(&L::all, "All"));
            connect(all, &QAction::triggered, this,
                    [this] { mutateFilters([this] { selectedTypeKeys_.clear(); }); });
            menu->addSeparator();
        }
        for (const CalendarTypeEntry& entry : calendarTypeEntries(container_)) {
            QPixmap swatch(12, 12);
            swatch.fill(entry.color);
            QAction* action = menu->addAction(QIcon(swatch), entry.label);
            action->setCheckable(true);
            action->setChecked(selectedTypeKeys_.contains(entry.key));
            const QString key = entry.key;
            connect(action, &QAction::triggered, this, [this, key] {
                mutateFilters([this, key] {
                    if (!selectedTypeKeys_.remove(key)) selectedTypeKeys_.insert(key);
                });
            });
        }
    };
    fill();
    connect(menu, &QMenu::triggered, menu, [menu, fill] {
        // After the action's own signal has finished: refilling deletes it.
        QTimer::singleShot(0, menu, [menu, fill] {
            fill();
            menu->show();
        });
    });
    menu->popup(QCursor::pos());
}

QWidget* CalendarScreen::viewModeButton(QWidget* parent) {
    auto* button = calendarBarButton(viewModeGlyph(viewMode_), viewModeText(viewMode_),
                                     QStringLiteral("calendarViewMode"), parent);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    QList<CalendarViewMode> modes{CalendarViewMode::day};
    if (wideLayout()) modes.append(CalendarViewMode::week);
    modes.append(CalendarViewMode::month);
    for (CalendarViewMode mode : modes) {
        QAction* action =
            menu->addAction(glyphIcon(viewModeGlyph(mode), 18, hmColors(this)[u"ink"]), viewModeText(mode));
        action->setCheckable(true);
        action->setChecked(mode == viewMode_);
        connect(action, &QAction::triggered, this, [this, mode] {
            modeChangedByUser_ = true;
            QTimer::singleShot(0, this, [this, mode] { setViewMode(mode); });
        });
    }
    button->setMenu(menu);
    return button;
}

QToolButton* CalendarScreen::moreMenuButton() {
    auto* button =
        calendarBarButton(Glyph::moreHoriz, uiText(&L::more, "More"), QStringLiteral("calendarMore"), this);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        auto push = [menu](const QString& text, const QString& location) {
            QObject::connect(menu->addAction(text), &QAction::triggered, menu,
                             [location] { navigateFromShell(location, true); });
        };
        push(uiText(&L::weekSchedule, "Week schedule"), QStringLiteral("/calendar/schedule"));
        connect(menu->addAction(uiText(&L::selectDate, "Select date")), &QAction::triggered, this,
                [this] { chooseDate(); });
        QAction* google = menu->addAction(glyphIcon(Glyph::event, 18, hmColors(this)[u"ink"]),
                                          QStringLiteral("Google Calendar"));
        google->setObjectName(QStringLiteral("calendarGoogleCalendar"));
        connect(google, &QAction::triggered, this,
                [this] { GoogleCalendarSheet::showConnectSheet(this, container_); });
        if (wideLayout()) {
            QAction* map = menu->addAction(glyphIcon(Glyph::map, 18, hmColors(this)[u"ink"]),
                                           uiText(&L::mapView, "Map"));
            map->setObjectName(QStringLiteral("calendarMapView"));
            connect(map, &QAction::triggered, this, [this] { openMapView(); });
        }
        push(uiText(&L::routePlanner, "Route Planner"),
             QStringLiteral("/route-planner?date=") + calendar_day::key(focusedDate_));
        push(uiText(&L::dailyWorkload, "Daily Workload"), QStringLiteral("/calendar/workload"));
        if (canManage())
            push(uiText(&L::importFromScreenshot, "Import from screenshot"),
                 QStringLiteral("/calendar-import"));
        if (!wideLayout())
            push(uiText(&L::calendarSettings, "Calendar Settings"), QStringLiteral("/settings/calendar"));
    });
    button->setMenu(menu);
    return button;
}

void CalendarScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The day page gains or loses its week strip when the window crosses the narrow width.
    const bool wantsStrip = viewMode_ == CalendarViewMode::day && !wideLayout();
    if (wantsStrip != (weekStrip_ != nullptr)) QTimer::singleShot(0, this, [this] { showPage(page_); });
}

void CalendarScreen::openMapView() {
    CalendarMapView::Period period;
    period.typeKeys = selectedTypeKeys_;
    period.assignedUserIds = assignedUserIds_;
    // Dates in the application's language, with the region when it has one.
    const QLocale locale(uiTexts().locale().tag().replace(QLatin1Char('-'), QLatin1Char('_')));
    switch (viewMode_) {
        case CalendarViewMode::day:
            period.first = period.last = focusedDate_;
            period.title = locale.toString(focusedDate_, QStringLiteral("ddd, MMM d"));
            break;
        case CalendarViewMode::month:
            period.first = QDate(focusedDate_.year(), focusedDate_.month(), 1);
            period.last = QDate(focusedDate_.year(), focusedDate_.month(), focusedDate_.daysInMonth());
            period.title = locale.toString(focusedDate_, QStringLiteral("MMMM yyyy"));
            break;
        case CalendarViewMode::week:
            period.first = calendar_day::mondayOf(focusedDate_);
            period.last = calendar_day::addDays(period.first, 6);
            period.title = locale.toString(period.first, QStringLiteral("MMM d")) + QStringLiteral(" - ") +
                           locale.toString(period.last, QStringLiteral("MMM d"));
            break;
    }
    CalendarMapView::open(this, container_, period);
}

void CalendarScreen::openCreateActivity() {
    CreateActivityDialogArgs args;
    args.initialDate = focusedDate_;
    auto open = [](QWidget* context, state::ProviderContainer* container,
                   CreateActivityDialogArgs args) -> QCoro::Task<> {
        auto shown = showCreateActivityDialog(context, *container, std::move(args));
        co_await std::move(shown);
    };
    open(this, &container_, std::move(args));
}

void CalendarScreen::chooseDate() {
    auto* dialog = new QDialog(this);
    dialog->setWindowTitle(uiText(&L::selectDate, "Select date"));
    auto* column = new QVBoxLayout(dialog);
    auto* picker = new QCalendarWidget(dialog);
    picker->setLocale(QLocale(uiTexts().locale().tag()));
    picker->setDateRange(QDate(2020, 1, 1), QDate(2030, 1, 1));
    picker->setSelectedDate(std::clamp(focusedDate_, QDate(2020, 1, 1), QDate(2030, 1, 1)));
    column->addWidget(picker);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    const QPointer<CalendarScreen> self(this);
    connect(dialog, &QDialog::accepted, this, [self, picker] {
        if (self) self->goToDate(picker->selectedDate());
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void CalendarScreen::showPage(int page) {
    page_ = std::max(0, page);
    const bool searching = searchOpen_ && searchQuery_.trimmed().size() >= 2;
    if (searching) {
        QStringList people = assignedUserIds_;
        QStringList sales = salespersonIds_;
        QStringList types(selectedTypeKeys_.begin(), selectedTypeKeys_.end());
        results_->search(ActivitySearchKey{ActivitySearchKey::joinedSorted(people), searchQuery_.trimmed(),
                                           ActivitySearchKey::joinedSorted(sales),
                                           ActivitySearchKey::joinedSorted(types)});
        content_->setCurrentWidget(results_);
        return;
    }
    content_->setCurrentWidget(pageHolder_);
    if (currentPage_) currentPage_->deleteLater();
    if (weekStrip_) weekStrip_->deleteLater();
    weekStrip_ = nullptr;
    if (viewMode_ == CalendarViewMode::day && !wideLayout()) {
        weekStrip_ = new MobileWeekStrip(
            pages::dateForPage(page_, viewMode_, today()), today(),
            [this](QDate day) { QTimer::singleShot(0, this, [this, day] { goToDate(day); }); }, pageHolder_);
        pageLayout_->addWidget(weekStrip_);
    }
    CalendarPeriodInputs inputs;
    inputs.selectedTypeKeys = selectedTypeKeys_;
    inputs.assignedUserIds = assignedUserIds_;
    inputs.salespersonIds = salespersonIds_;
    inputs.onPrevious = [this] { QTimer::singleShot(0, this, [this] { navigateBy(-1); }); };
    inputs.onNext = [this] { QTimer::singleShot(0, this, [this] { navigateBy(1); }); };
    inputs.onOpenDay = [this](QDate day) { QTimer::singleShot(0, this, [this, day] { openDay(day); }); };
    inputs.viewModeButton = [this](QWidget* parent) { return viewModeButton(parent); };
    inputs.canManage = canManage();
    const QDate date = pages::dateForPage(page_, viewMode_, today());
    switch (viewMode_) {
        case CalendarViewMode::week:
            currentPage_ = new CalendarWeekView(container_, date, inputs, pageHolder_);
            break;
        case CalendarViewMode::month:
            currentPage_ = new CalendarMonthView(container_, date, inputs, pageHolder_);
            break;
        case CalendarViewMode::day:
            currentPage_ = new CalendarDayView(
                container_, date, inputs, [this] { openCreateActivity(); }, pageHolder_);
            break;
    }
    pageLayout_->addWidget(currentPage_);
}

void CalendarScreen::prefetchAround(int page) {
    for (int offset : {-1, 1}) {
        const pages::PeriodRange range = pages::rangeForPage(page + offset, viewMode_, today());
        container_.read(paintedCalendarDataProvider(
            CalendarDataKey{assignedUserIds_, range.first, range.last, salespersonIds_}));
    }
}

void CalendarScreen::navigateBy(int delta) {
    const int target = std::max(0, page_ + delta);
    focusedDate_ = pages::dateForPage(target, viewMode_, today());
    showPage(target);
    prefetchAround(target);
}

void CalendarScreen::goToToday() {
    navigateBy(pages::kAnchorPage - page_);
}

void CalendarScreen::goToDate(const QDate& date) {
    navigateBy(pages::pageForDate(date, viewMode_, today()) - page_);
}

void CalendarScreen::setViewMode(CalendarViewMode mode, std::optional<QDate> anchor) {
    if (mode == viewMode_ && !anchor) return;
    const int page = pages::pageForDate(anchor.value_or(focusedDate_), mode, today());
    viewMode_ = mode;
    focusedDate_ = pages::dateForPage(page, mode, today());
    showPage(page);
    QTimer::singleShot(0, this, [this, page] { prefetchAround(page); });
}

void CalendarScreen::openDay(const QDate& day) {
    modeChangedByUser_ = true;
    setViewMode(CalendarViewMode::day, day);
}

void CalendarScreen::toggleSearch() {
    searchOpen_ = !searchOpen_;
    searchPanel_->setVisible(searchOpen_);
    if (searchOpen_) {
        searchField_->setFocus();
        return;
    }
    searchDebounce_->stop();
    searchField_->blockSignals(true);
    searchField_->clear();
    searchField_->blockSignals(false);
    searchQuery_.clear();
    showPage(page_);
}

void CalendarScreen::setSearchText(const QString& text) {
    searchField_->setText(text);
}

void CalendarScreen::mutateFilters(const std::function<void()>& change) {
    change();
    invalidateFamily(container_, calendarDataProvider);
    redrawFilters();
    showPage(page_);
}

void CalendarScreen::showPersonSheet() {
    const QString company = companyId();
    if (company.isEmpty()) return;
    openPersonSheet(QPointer<CalendarScreen>(this), company);
}

QCoro::Task<> CalendarScreen::openPersonSheet(QPointer<CalendarScreen> self, QString company) {
    auto shown = CalendarPersonSheet::show(self, self->container_, company,
                                           {self->assignedUserIds_, self->assignedUserNames_});
    const std::optional<person_filter::PeopleChoice> choice = co_await std::move(shown);
    if (!self || !choice) co_return;
    self->mutateFilters([screen = self.data(), choice] {
        screen->assignedUserIds_ = choice->ids;
        screen->assignedUserNames_ = choice->names;
    });
    self->persistOnlyMine();
}

void CalendarScreen::showSalespersonSheet() {
    const QString company = companyId();
    if (company.isEmpty()) return;
    openSalespersonSheet(QPointer<CalendarScreen>(this), company);
}

QCoro::Task<> CalendarScreen::openSalespersonSheet(QPointer<CalendarScreen> self, QString company) {
    auto shown = CalendarSalespersonSheet::show(self, self->container_, company,
                                                {self->salespersonIds_, self->salespersonNames_});
    const std::optional<person_filter::PeopleChoice> choice = co_await std::move(shown);
    if (self && choice) self->applySalespeople(*choice);
}

void CalendarScreen::applySalespeople(const person_filter::PeopleChoice& choice) {
    // A plain change: the salesperson filter is not part of the pages' identity.
    salespersonIds_ = choice.ids;
    salespersonNames_ = choice.names;
    invalidateFamily(container_, calendarDataProvider);
    redrawFilters();
    showPage(page_);
}

void CalendarScreen::persistOnlyMine() {
    const bool mine = assignedUserIds_.size() == 1 && assignedUserIds_.first() == ownId();
    try {
        Preferences::instance()->setValue(QString::fromLatin1(kOnlyMineKey), mine);
    } catch (...) {
        // A preferences store that cannot be written only forgets the choice for the next visit.
    }
}

void CalendarScreen::restoreOnlyMine() {
    bool remembered = false;
    try {
        remembered = Preferences::instance()->value(QString::fromLatin1(kOnlyMineKey), false).toBool();
    } catch (...) {
    }
    if (!remembered || applyOnlyMine()) return;
    // The session may not know the user yet: apply the filter once it does, and only once.
    auto done = std::make_shared<bool>(false);
    watcher_->watch(
        container_, authProvider,
        [this, done](const auto&) {
            if (!*done && applyOnlyMine()) *done = true;
        },
        false);
}

bool CalendarScreen::applyOnlyMine() {
    const QString id = ownId();
    if (id.isEmpty()) return false;
    if (assignedUserIds_.isEmpty()) {
        mutateFilters([this, id] {
            assignedUserIds_ = QStringList{id};
            assignedUserNames_ = {{id, ownName()}};
        });
    }
    return true;
}

void CalendarScreen::applyCompanyDefaultView() {
    // Once, when the company's settings have arrived; a failure changes nothing.
    auto done = std::make_shared<bool>(false);
    watcher_->watch(container_, calendarSettingsProvider(QString()),
                    [this, done](const state::AsyncValue<CalendarSettings>& settings) {
                        if (*done || settings.isLoading()) return;
                        *done = true;
                        if (!settings.hasValue() || settings.hasError()) return;
                        const std::optional<CalendarViewMode> mode =
                            calendarViewModeNamed(settings.value().defaultView);
                        if (!mode || viewMode_ != CalendarViewMode::week || modeChangedByUser_) return;
                        QTimer::singleShot(0, this, [this, mode] { setViewMode(*mode); });
                    });
}

void CalendarScreen::handleDeepLink(const QString& activityId) {
    // Once, when the activity has loaded; an unknown activity leaves the screen on today's period.
    auto done = std::make_shared<bool>(false);
    watcher_->watch(container_, activityDetailProvider(activityId),
                    [this, done](const state::AsyncValue<ScheduledActivity>& activity) {
                        if (*done || activity.isLoading()) return;
                        *done = true;
                        if (!activity.hasValue() || activity.hasError() || !activity.value().scheduledDate)
                            return;
                        const QDate day = calendar_day::civilDate(*activity.value().scheduledDate);
                        QTimer::singleShot(0, this, [this, day] { goToDate(day); });
                    });
}

}  // namespace hm
