#include "presentation/features/audit_log/audit_log_screen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/utils/date_format_context.h"
#include "core/utils/locale_id.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/audit_log/audit_log_tile.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;
constexpr int kDropdownWidth = 190;
constexpr int kWideBar = 600;

AuditLogScreen::PeriodPicker& periodPicker() {
    static AuditLogScreen::PeriodPicker installed;
    return installed;
}

std::optional<AuditLogScreen::Period> askPeriod(QWidget* parent,
                                                const std::optional<AuditLogScreen::Period>& current,
                                                QDate earliest, QDate latest) {
    QDialog dialog(parent);
    dialog.setWindowTitle(uiText(&L::selectPeriod, "Select Period"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    auto* from = new QCalendarWidget;
    auto* to = new QCalendarWidget;
    for (QCalendarWidget* calendar : {from, to}) {
        calendar->setDateRange(earliest, latest);
        row->addWidget(calendar);
    }
    from->setSelectedDate(current ? current->first : latest);
    to->setSelectedDate(current ? current->last : latest);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QDate first = from->selectedDate();
    QDate last = to->selectedDate();
    if (last < first) std::swap(first, last);
    return AuditLogScreen::Period{first, last};
}

QComboBox* dropdown(const QString& objectName) {
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->setFixedWidth(kDropdownWidth);
    return box;
}

std::optional<QString> chosen(const QComboBox* box) {
    const QVariant value = box->currentData();
    if (!value.isValid() || value.toString().isEmpty()) return std::nullopt;
    return value.toString();
}

void select(QComboBox* box, const std::optional<QString>& value) {
    const QSignalBlocker block(box);
    const int index = value ? box->findData(*value) : 0;
    box->setCurrentIndex(index < 0 ? 0 : index);
}

}  // namespace

void AuditLogScreen::setPeriodPicker(PeriodPicker picker) {
    periodPicker() = std::move(picker);
}

AuditLogScreen::AuditLogScreen(state::ProviderContainer& container, Hooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("AuditLogScreen"));
    state::ProviderContainer* scope = &container_;
    if (!hooks_.fetchPage) {
        hooks_.fetchPage = [scope](int page, AuditLogFilters filters) -> QCoro::Task<AuditLogPage> {
            std::shared_ptr<AuditLogDataSource> source = scope->read(auditLogDataSourceProvider());
            AuditLogPage result = co_await source->getAuditLogs(page, std::move(filters));
            co_return result;
        };
    }
    if (!hooks_.loadMembers) {
        hooks_.loadMembers = [scope](QString companyId) -> QCoro::Task<QList<TeamMember>> {
            auto load = state::loadedValue(*scope, teamMembersProvider(companyId));
            QList<TeamMember> members = co_await std::move(load);
            co_return members;
        };
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* title = new QLabel(uiText(&L::auditLog, "Audit Log"));
    styleLabel(title, TextRole::titleLarge);
    title->setContentsMargins(24, 16, 24, 8);
    outer->addWidget(title);
    buildFilterBar();
    outer->addWidget(filterBar_);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: %1;").arg(hmColors()[u"line"].name()));
    outer->addWidget(line);
    bodyHost_ = new QWidget;
    bodyLayout_ = new QVBoxLayout(bodyHost_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bodyHost_, 1);
    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    list_ = new QVBoxLayout(content);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(0);
    scroll_->setWidget(content);
    outer->addWidget(scroll_, 1);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { maybeLoadAhead(); });
    // A page too short to scroll asks for the next one as well; after a failure only a scroll asks again.
    connect(scroll_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (!failed_) maybeLoadAhead();
    });

    searchTimer_ = new QTimer(this);
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(kSearchDelayMs);
    connect(searchTimer_, &QTimer::timeout, this, [this] { searchSettled(); });
    connect(search_, &QLineEdit::textChanged, this, [this] { searchTimer_->start(); });

    companyWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(currentCompanyIdProvider, [this](const std::optional<QString>& id) {
            if (id && id != membersCompany_) loadMembers(*id);
        }));
    if (const std::optional<QString> id = container_.read(currentCompanyIdProvider)) loadMembers(*id);
    renderFilterBar();
    reset();
}

AuditLogScreen::~AuditLogScreen() {
    if (companyWatch_) companyWatch_->close();
}

void AuditLogScreen::buildFilterBar() {
    filterBar_ = new QWidget;
    filterLayout_ = new QVBoxLayout(filterBar_);
    filterLayout_->setContentsMargins(16, 8, 16, 8);
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("AuditLogSearch"));
    search_->setPlaceholderText(uiText(&L::search, "Search"));
    search_->addAction(glyphIcon(Glyph::search, 18, hmColors()[u"muted"]), QLineEdit::LeadingPosition);
    userBox_ = dropdown(QStringLiteral("UserFilter"));
    rebuildUserItems();
    connect(userBox_, &QComboBox::currentIndexChanged, this, [this] { setUserFilter(chosen(userBox_)); });
    typeBox_ = dropdown(QStringLiteral("TypeFilter"));
    typeBox_->addItem(uiText(&L::allTypes, "All Types"), QString());
    for (const char* type :
         {"Project", "Quote", "Order", "Invoice", "Client", "User", "Company", "ScheduledActivity"})
        typeBox_->addItem(QString::fromLatin1(type), QString::fromLatin1(type));
    connect(typeBox_, &QComboBox::currentIndexChanged, this, [this] { setTypeFilter(chosen(typeBox_)); });
    eventBox_ = dropdown(QStringLiteral("EventFilter"));
    eventBox_->addItem(uiText(&L::allEvents, "All events"), QString());
    eventBox_->addItem(uiText(&L::created, "Created"), QStringLiteral("created"));
    eventBox_->addItem(uiText(&L::updated, "Updated"), QStringLiteral("updated"));
    eventBox_->addItem(uiText(&L::deleted, "Deleted"), QStringLiteral("deleted"));
    connect(eventBox_, &QComboBox::currentIndexChanged, this, [this] { setEventFilter(chosen(eventBox_)); });
    periodButton_ = new QPushButton;
    periodButton_->setObjectName(QStringLiteral("PeriodButton"));
    periodButton_->setIcon(glyphIcon(Glyph::dateRange, 18, AppTheme::current().scheme.primary));
    connect(periodButton_, &QPushButton::clicked, this, [this] { choosePeriod(); });
    clearButton_ = new QPushButton(uiText(&L::clearAll, "Clear all"));
    clearButton_->setObjectName(QStringLiteral("ClearAllButton"));
    clearButton_->setFlat(true);
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearAll(); });
}

void AuditLogScreen::renderFilterBar() {
    while (QLayoutItem* item = filterLayout_->takeAt(0)) {
        if (QLayout* inner = item->layout()) {
            while (QLayoutItem* child = inner->takeAt(0)) delete child;
        }
        delete item;
    }
    const bool wide = width() >= kWideBar;
    if (wide) {
        search_->setFixedWidth(220);
    } else {
        search_->setMinimumWidth(0);
        search_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(wide ? 16 : 8);
    if (wide) {
        row->addWidget(search_);
    } else {
        filterLayout_->addWidget(search_);
    }
    for (QWidget* filter : QList<QWidget*>{userBox_, typeBox_, eventBox_, periodButton_, clearButton_})
        row->addWidget(filter);
    row->addStretch(1);
    filterLayout_->addLayout(row);
    filterLayout_->setSpacing(8);
    if (period_) {
        const QString tag = LocaleId::fromLocale(QLocale()).tag();
        periodButton_->setText(
            date_text::withSkeleton(period_->first.startOfDay(), tag, QStringLiteral("MMMd")) +
            QStringLiteral(" – ") +
            date_text::withSkeleton(period_->last.startOfDay(), tag, QStringLiteral("MMMd")));
    } else {
        periodButton_->setText(uiText(&L::selectPeriod, "Select Period"));
    }
    clearButton_->setVisible(filtersActive());
}

void AuditLogScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if ((event->oldSize().width() >= kWideBar) != (event->size().width() >= kWideBar)) renderFilterBar();
}

void AuditLogScreen::rebuildUserItems() {
    const std::optional<QString> current = filters_.causerId;
    const QSignalBlocker block(userBox_);
    userBox_->clear();
    userBox_->addItem(uiText(&L::allUsers, "All Users"), QString());
    for (const TeamMember& member : members_) {
        if (!member.user || member.userId.isEmpty()) continue;
        const QString name =
            userBox_->fontMetrics().elidedText(member.user->name, Qt::ElideRight, kDropdownWidth - 40);
        userBox_->addItem(name, member.userId);
    }
    select(userBox_, current);
}

QCoro::Task<> AuditLogScreen::loadMembers(QString companyId) {
    membersCompany_ = companyId;
    QPointer<AuditLogScreen> self(this);
    QList<TeamMember> members;
    try {
        members = co_await hooks_.loadMembers(companyId);
    } catch (...) {
        // Without the members the user filter offers "All Users" only.
        co_return;
    }
    if (!self || self->membersCompany_ != companyId) co_return;
    members_ = std::move(members);
    rebuildUserItems();
}

bool AuditLogScreen::filtersActive() const {
    return filters_.causerId || filters_.subjectType || filters_.event || period_ ||
           !filters_.search.isEmpty();
}

QCoro::Task<> AuditLogScreen::loadMore() {
    if (loading_ || !more_) co_return;
    QPointer<AuditLogScreen> self(this);
    loading_ = true;
    failed_ = false;
    renderBody();
    const int generation = generation_;
    const int page = nextPage_;
    AuditLogFilters filters = filters_;
    std::optional<AuditLogPage> answer;
    try {
        answer = co_await hooks_.fetchPage(page, std::move(filters));
    } catch (...) {
    }
    // A closed screen, or a filter change since the request went out, drops the answer.
    if (!self || generation != generation_) co_return;
    loading_ = false;
    if (answer) {
        entries_.append(answer->logs);
        more_ = answer->hasMore;
        nextPage_ = page + 1;
    } else {
        failed_ = true;
    }
    renderBody();
}

void AuditLogScreen::reset() {
    // A page still on its way belongs to the old filters; its answer is dropped and a fresh page 1 starts.
    ++generation_;
    entries_.clear();
    nextPage_ = 1;
    more_ = true;
    failed_ = false;
    loading_ = false;
    renderFilterBar();
    loadMore();
}

void AuditLogScreen::setUserFilter(std::optional<QString> userId) {
    filters_.causerId = std::move(userId);
    select(userBox_, filters_.causerId);
    reset();
}

void AuditLogScreen::setTypeFilter(std::optional<QString> type) {
    filters_.subjectType = std::move(type);
    select(typeBox_, filters_.subjectType);
    reset();
}

void AuditLogScreen::setEventFilter(std::optional<QString> event) {
    filters_.event = std::move(event);
    select(eventBox_, filters_.event);
    reset();
}

void AuditLogScreen::setPeriod(std::optional<Period> period) {
    period_ = period;
    filters_.startDate.reset();
    filters_.endDate.reset();
    if (period) {
        filters_.startDate =
            DateTime::local(period->first.year(), period->first.month(), period->first.day());
        filters_.endDate = DateTime::local(period->last.year(), period->last.month(), period->last.day());
    }
    reset();
}

void AuditLogScreen::choosePeriod() {
    const QDate today = QDate::currentDate();
    const QDate earliest = today.addDays(-730);
    const std::optional<Period> picked = periodPicker() ? periodPicker()(this, period_, earliest, today)
                                                        : askPeriod(this, period_, earliest, today);
    if (picked) setPeriod(picked);
}

void AuditLogScreen::clearAll() {
    filters_ = AuditLogFilters{};
    period_.reset();
    searchTimer_->stop();
    {
        const QSignalBlocker block(search_);
        search_->clear();
    }
    select(userBox_, std::nullopt);
    select(typeBox_, std::nullopt);
    select(eventBox_, std::nullopt);
    reset();
}

void AuditLogScreen::searchSettled() {
    const QString text = search_->text().trimmed();
    if (text == filters_.search) return;
    filters_.search = text;
    reset();
}

void AuditLogScreen::maybeLoadAhead() {
    if (entries_.isEmpty() || loading_ || !more_ || !scroll_->isVisible()) return;
    const QScrollBar* bar = scroll_->verticalScrollBar();
    if (bar->maximum() - bar->value() < kLoadAheadPx) loadMore();
}

void AuditLogScreen::renderBody() {
    clearLayoutLater(bodyLayout_);
    clearLayoutLater(list_);
    const bool showList = !entries_.isEmpty();
    scroll_->setVisible(showList);
    bodyHost_->setVisible(!showList);
    if (showList) {
        for (const AuditLog& log : entries_) {
            list_->addWidget(new audit_log::AuditLogTile(log));
            auto* line = new QFrame;
            line->setFrameShape(QFrame::HLine);
            line->setStyleSheet(QStringLiteral("color: %1;").arg(hmColors()[u"line"].name()));
            list_->addWidget(line);
        }
        // A failed later page keeps the loader: the next scroll near the end asks for that page again.
        if (more_) list_->addWidget(new AppLoader(24), 0, Qt::AlignHCenter);
        list_->addStretch(1);
        return;
    }
    if (failed_) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("AuditLogError"));
        auto* layout = new QVBoxLayout(box);
        layout->setSpacing(12);
        auto* icon = new QLabel;
        icon->setPixmap(glyphPixmap(Glyph::errorOutline, 48, AppTheme::current().scheme.error));
        layout->addWidget(icon, 0, Qt::AlignHCenter);
        auto* text = new QLabel(uiText(&L::errorLoadingActivity, "Error loading activity"));
        styleLabel(text, TextRole::bodyLarge);
        layout->addWidget(text, 0, Qt::AlignHCenter);
        auto* refresh = new QPushButton(uiText(&L::refresh, "Refresh"));
        refresh->setObjectName(QStringLiteral("RefreshButton"));
        connect(refresh, &QPushButton::clicked, this, [this] { reset(); });
        layout->addWidget(refresh, 0, Qt::AlignHCenter);
        bodyLayout_->addStretch(1);
        bodyLayout_->addWidget(box, 0, Qt::AlignCenter);
        bodyLayout_->addStretch(1);
        return;
    }
    if (loading_) {
        bodyLayout_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    EmptyStateOptions empty;
    empty.icon = Glyph::history;
    empty.title = uiText(&L::noResultsFound, "No results found");
    bodyLayout_->addWidget(new EmptyState(std::move(empty)), 1);
}

}  // namespace hm
