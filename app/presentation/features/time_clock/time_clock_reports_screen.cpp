#include "presentation/features/time_clock/time_clock_reports_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/time_clock/time_clock_report_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kReportGreen = QColor::fromRgba(0xFF43A047);
const QColor kReportRed = QColor::fromRgba(0xFFBF2E28);
constexpr char16_t kReportTodayGlyph = 0xe8df;
constexpr char16_t kReportWeekGlyph = 0xe8f3;

QCoro::Task<bool> confirmReportDelete(QWidget* parent) {
    const AppLocalizations& t = uiTexts();
    const std::optional<bool> answer =
        co_await ConfirmationDialog::showDelete(parent, t.deleteReport(), t.deleteReportConfirmation());
    co_return answer.value_or(false);
}

}  // namespace

QString TimeClockReportsScreen::frequencyLabel(const QString& frequency) {
    const AppLocalizations& t = uiTexts();
    if (frequency == u"daily") return t.dailyReport();
    if (frequency == u"weekly") return t.weeklyReport();
    if (frequency == u"monthly") return t.monthlyReport();
    return frequency;
}

QString TimeClockReportsScreen::scheduleDetail(const TimeClockReportConfig& config) {
    const AppLocalizations& t = uiTexts();
    if (config.frequency == u"daily") return t.everydayAt() + u' ' + config.sendAt;
    if (config.frequency == u"weekly")
        return QStringList{
            t.everyWeekOn(),
            ReportConfigDialog::capitalized(config.dayOfWeek.value_or(QStringLiteral("monday"))), t.at(),
            config.sendAt}
            .join(u' ');
    if (config.frequency == u"monthly")
        return QStringList{t.everyMonthOnDay(), QString::number(config.dayOfMonth.value_or(1)), t.at(),
                           config.sendAt}
            .join(u' ');
    return config.sendAt;
}

TimeClockReportsScreen::TimeClockReportsScreen(state::ProviderContainer& container, Hooks hooks,
                                               QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("TimeClockReportsScreen"));
    if (!hooks_.showDialog)
        hooks_.showDialog = [](ReportConfigDialog* dialog) {
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setModal(true);
            dialog->show();
        };
    if (!hooks_.confirmDelete) hooks_.confirmDelete = &confirmReportDelete;
    const AppLocalizations& t = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(t.timeClockReports(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    auto* add = new QPushButton(glyphIcon(Glyph::add, 20, QColor(Qt::white)), t.addReport(), this);
    add->setObjectName(QStringLiteral("reportsAdd"));
    connect(add, &QPushButton::clicked, this, [this] { openCreate(); });
    bar->addWidget(add);
    column->addLayout(bar);
    body_ = new QStackedWidget(this);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    body_->addWidget(new QWidget(body_));
    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    list_ = new QVBoxLayout(content);
    list_->setContentsMargins(0, 16, 0, 16);
    list_->setSpacing(8);
    scroll->setWidget(content);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, timeClockReportConfigsProvider, [this](const auto&) { showList(); });
}

void TimeClockReportsScreen::showList() {
    const AppLocalizations& t = uiTexts();
    const auto value = container_.read(timeClockReportConfigsProvider);
    if (!value.hasValue()) {
        if (value.hasError()) {
            QWidget* old = body_->widget(1);
            auto* error =
                new ErrorState({.title = t.errorWithDetails(friendlyErrorMessage(value.error())),
                                .onRetry = [this] { container_.invalidate(timeClockReportConfigsProvider); },
                                .iconSize = 64},
                               body_);
            body_->insertWidget(1, error);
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
    if (value.value().isEmpty()) {
        list_->addWidget(new EmptyState({.icon = Glyph::scheduleSend,
                                         .title = t.noReportConfigs(),
                                         .message = t.noReportConfigsDescription(),
                                         .actionLabel = t.addReport(),
                                         .actionIcon = Glyph::add,
                                         .onAction = [this] { openCreate(); }}));
        list_->addStretch(1);
        return;
    }
    for (const TimeClockReportConfig& config : value.value()) list_->addWidget(configCard(config));
    list_->addStretch(1);
}

QWidget* TimeClockReportsScreen::configCard(const TimeClockReportConfig& config) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("report-") + config.id);
    card->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 14px; }")
            .arg(card->objectName(), colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    const char16_t glyph = config.frequency == u"daily"     ? kReportTodayGlyph
                           : config.frequency == u"weekly"  ? kReportWeekGlyph
                           : config.frequency == u"monthly" ? Glyph::calendarMonth
                                                            : Glyph::schedule;
    auto* icon = new QLabel(card);
    icon->setPixmap(glyphPixmap(glyph, 24, config.isEnabled ? kReportGreen : colors[u"muted"]));
    head->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* title = new QLabel(frequencyLabel(config.frequency), card);
    title->setObjectName(QStringLiteral("reportTitle"));
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    auto* detail = new QLabel(scheduleDetail(config), card);
    detail->setObjectName(QStringLiteral("reportDetail"));
    styleLabel(detail, TextRole::bodyMedium, colors[u"muted"]);
    texts->addWidget(title);
    texts->addWidget(detail);
    head->addLayout(texts, 1);
    auto* toggle = new ToggleSwitch(card);
    toggle->setObjectName(QStringLiteral("reportEnabled"));
    toggle->setCheckable(true);
    toggle->setChecked(config.isEnabled);
    const QString id = config.id;
    connect(toggle, &QAbstractButton::clicked, this, [this, toggle, id](bool on) {
        toggle->setChecked(!on);  // it follows the list once the backend has the change
        toggleEnabled(id, on);
    });
    head->addWidget(toggle);
    column->addLayout(head);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    for (const QString& address : config.recipients) {
        auto* chip = new QLabel(QStringLiteral("✉ ") + address, card);
        chip->setTextFormat(Qt::PlainText);
        chip->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: 10px; padding: 2px 8px;")
                                .arg(colors[u"line"].name()));
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    column->addLayout(chips);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* edit = new QPushButton(glyphIcon(Glyph::edit, 16, colors[u"primary"]), t.edit(), card);
    edit->setObjectName(QStringLiteral("reportEdit"));
    edit->setProperty("hmVariant", QStringLiteral("text"));
    connect(edit, &QPushButton::clicked, this, [this, config] { openEdit(config); });
    auto* remove = new QPushButton(glyphIcon(Glyph::deleteOutline, 16, kReportRed), t.delete_(), card);
    remove->setObjectName(QStringLiteral("reportDelete"));
    remove->setProperty("hmVariant", QStringLiteral("textDanger"));
    connect(remove, &QPushButton::clicked, this, [this, id] { this->remove(id); });
    actions->addWidget(edit);
    actions->addSpacing(8);
    actions->addWidget(remove);
    column->addLayout(actions);
    return card;
}

void TimeClockReportsScreen::openDialog(ReportConfigDialog::Initial initial, Send send, QString success) {
    QPointer<TimeClockReportsScreen> self(this);
    auto shown = std::make_shared<QPointer<ReportConfigDialog>>();
    auto* dialog = new ReportConfigDialog(
        std::move(initial),
        [self, shown, send, success](ReportConfigDialog::Values values) -> QCoro::Task<void> {
            std::exception_ptr failure;
            try {
                auto call = send(std::move(values));
                co_await std::move(call);
            } catch (...) {
                failure = std::current_exception();
            }
            if (!self) co_return;
            if (failure) {
                // The dialog stays open with everything entered.
                SnackBarHelper::showError(self, uiTexts().errorWithDetails(friendlyErrorMessage(failure)));
                co_return;
            }
            if (*shown) (*shown)->accept();
            SnackBarHelper::showSuccess(self, success);
        },
        hooks_.pickTime, this);
    *shown = dialog;
    hooks_.showDialog(dialog);
}

void TimeClockReportsScreen::openCreate() {
    state::ProviderContainer& container = container_;
    openDialog(
        {},
        [&container](ReportConfigDialog::Values values) -> QCoro::Task<void> {
            auto actions = container.notifier(timeClockReportActionsProvider);
            auto call = actions->create(values.frequency, values.recipients, values.dayOfWeek,
                                        values.dayOfMonth, values.sendAt);
            co_await std::move(call);
        },
        uiTexts().reportConfigCreated());
}

void TimeClockReportsScreen::openEdit(const TimeClockReportConfig& config) {
    state::ProviderContainer& container = container_;
    const QString id = config.id;
    openDialog(
        {config.frequency, config.recipients, config.dayOfWeek, config.dayOfMonth, config.sendAt},
        [&container, id](ReportConfigDialog::Values values) -> QCoro::Task<void> {
            // The enabled flag is the switch's alone.
            TimeClockReportDatasource::Changes changes;
            changes.frequency = values.frequency;
            changes.recipients = values.recipients;
            changes.dayOfWeek = values.dayOfWeek;
            changes.dayOfMonth = values.dayOfMonth;
            changes.sendAt = values.sendAt;
            auto actions = container.notifier(timeClockReportActionsProvider);
            auto call = actions->updateConfig(id, changes);
            co_await std::move(call);
        },
        uiTexts().reportConfigUpdated());
}

QCoro::Task<void> TimeClockReportsScreen::toggleEnabled(QString id, bool enabled) {
    state::ProviderContainer& container = container_;
    auto feedback = container.notifier(autoSaveFeedbackProvider);
    std::exception_ptr failure;
    try {
        TimeClockReportDatasource::Changes changes;
        changes.isEnabled = enabled;
        const auto actions = container.notifier(timeClockReportActionsProvider);
        auto call = actions->updateConfig(id, changes);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        feedback->failed(friendlyErrorMessage(failure));
    else
        feedback->saved();
}

QCoro::Task<void> TimeClockReportsScreen::remove(QString id) {
    QPointer<TimeClockReportsScreen> self(this);
    const bool confirmed = co_await hooks_.confirmDelete(this);
    if (!self || !confirmed) co_return;
    state::ProviderContainer& container = container_;
    std::exception_ptr failure;
    try {
        const auto actions = container.notifier(timeClockReportActionsProvider);
        auto call = actions->remove(id);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure)
        SnackBarHelper::showError(this, uiTexts().errorWithDetails(friendlyErrorMessage(failure)));
    else
        SnackBarHelper::showSuccess(this, uiTexts().reportConfigDeleted());
}

}  // namespace hm
