#include "presentation/features/calendar/create_activity/create_activity_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "core/config/app_breakpoints.h"
#include "core/state/provider_container.h"
#include "core/time/clock.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/create_activity/create_activity_main_tab.h"
#include "presentation/features/calendar/create_activity/linked_activity_tab.h"
#include "presentation/features/calendar/state/create_activity_request.h"
#include "presentation/features/calendar/widgets/schedule_warning_dialog.h"
#include "presentation/features/settings/related_settings_menu_button.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QPushButton* activityTabButton(const QIcon& icon, const QString& label, bool selected,
                               const QColor& labelColor, QWidget* parent) {
    auto* button = new QPushButton(icon, label, parent);
    button->setObjectName(QStringLiteral("activityTabButton"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    const QString underline =
        selected ? QStringLiteral("border-bottom: 2px solid %1;").arg(hmColors(parent)[u"primary"].name())
                 : QStringLiteral("border-bottom: 2px solid transparent;");
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-radius: 0; padding: 8px 12px; %1 "
                       "color: %2; font-weight: %3; }")
            .arg(underline, labelColor.name(), selected ? QStringLiteral("600") : QStringLiteral("400")));
    return button;
}

QStringList activeCompanyTypeKeys(state::ProviderContainer& container) {
    QStringList keys;
    const auto types = container.read(activeCompanyActivityTypesProvider);
    for (const CompanyActivityType& type : types) keys.append(type.key);
    return keys;
}

}  // namespace

CreateActivityDialog::CreateActivityDialog(state::ProviderContainer& container, CreateActivityDialogArgs args,
                                           QWidget* parent)
    : QDialog(parent), container_(container) {
    setObjectName(QStringLiteral("createActivityDialog"));
    setWindowTitle(uiText(&L::newActivity, "New Activity"));
    form_.clientId = args.clientId;
    form_.typeKey = args.initialType.value_or(QStringLiteral("template"));
    form_.date = args.initialDate.value_or(Clock::instance().now().toLocalTime().date());
    form_.time = args.initialTime;
    form_.durationMinutes = args.initialDuration;
    if (args.initialDuration) form_.durationText = QString::number(*args.initialDuration);
    form_.projectId = args.projectId;
    form_.assignedTo = args.initialAssignedTo;
    if (args.initialAssignedTo) form_.participantIds.append(*args.initialAssignedTo);

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize(1280, 800);
    wide_ = !AppBreakpoints::isMobile(available.width());
    const std::optional<int> width = calculateCreateActivityDialogWidth(wide_, available.width());
    if (width) setFixedWidth(*width);
    setMaximumHeight(int(available.height() * 0.8));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(10);
    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::newActivity, "New Activity"), this);
    styleLabel(title, TextRole::titleLarge);
    titleRow->addWidget(title, 1);
    RelatedSettingsMenuButton::Navigation navigation;
    navigation.push = [](const QString& route) {
        if (shellTargetRouter().push) shellTargetRouter().push(route);
    };
    const auto user = container_.read(authProvider).user;
    const bool mayEditCompany = user && user->company && user->company->canEditCompany();
    titleRow->addWidget(new RelatedSettingsMenuButton(
        RelatedSettingsScreen::createActivity, mayEditCompany, navigation, [this] { reject(); }, this));
    outer->addLayout(titleRow);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("activityTabStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#activityTabStrip { border-bottom: 1px solid %1; }")
                             .arg(hmColors(this)[u"line"].name()));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(0, 0, 0, 0);
    auto* tabScroll = new QScrollArea(strip);
    tabScroll->setFrameShape(QFrame::NoFrame);
    tabScroll->setWidgetResizable(true);
    tabScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabScroll->setFixedHeight(48);
    auto* tabHost = new QWidget(tabScroll);
    tabRow_ = new QHBoxLayout(tabHost);
    tabRow_->setContentsMargins(0, 0, 0, 0);
    tabRow_->setSpacing(0);
    tabScroll->setWidget(tabHost);
    stripRow->addWidget(tabScroll, 1);
    const QColor primary = hmColors(this)[u"primary"];
    auto* applyTemplate =
        activityTabButton(glyphIcon(Glyph::eventRepeat, 18, primary),
                          uiText(&L::applyScheduleTemplate, "Apply template"), false, primary, strip);
    applyTemplate->setObjectName(QStringLiteral("applyTemplateButton"));
    // Templates arrive with the schedule-template settings; until then the button says so.
    applyTemplate->setEnabled(false);
    applyTemplate->hide();
    stripRow->addWidget(applyTemplate);
    add_ = activityTabButton(glyphIcon(Glyph::add, 18, primary), uiText(&L::addActivityTab, "Add activity"),
                             false, primary, strip);
    add_->setObjectName(QStringLiteral("addActivityTabButton"));
    add_->setToolTip(
        uiText(&L::createSisterActivityHint,
               "Schedule other activities along with this one (e.g. a crew day and an inspection for "
               "later dates)."));
    connect(add_, &QPushButton::clicked, this, &CreateActivityDialog::addLinkedActivity);
    stripRow->addWidget(add_);
    outer->addWidget(strip);

    content_ = new QScrollArea(this);
    content_->setFrameShape(QFrame::NoFrame);
    content_->setWidgetResizable(true);
    content_->setMinimumHeight(std::clamp(int(available.height() * 0.8) - 180, 0, 620));
    auto* pages = new QWidget(content_);
    auto* pageColumn = new QVBoxLayout(pages);
    pageColumn->setContentsMargins(0, 0, 8, 0);
    mainTab_ = new CreateActivityMainTab(
        container_, form_, wide_, [this] { rebuildTabs(); }, pages);
    pageColumn->addWidget(mainTab_);
    content_->setWidget(pages);
    outer->addWidget(content_, 1);

    auto* buttons = new QDialogButtonBox(this);
    auto* cancel = buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    create_ = buttons->addButton(uiText(&L::create, "Create"), QDialogButtonBox::ActionRole);
    create_->setObjectName(QStringLiteral("primaryButton"));
    create_->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(create_, &QPushButton::clicked, this, [this] { createActivity(false); });
    outer->addWidget(buttons);

    rebuildTabs();
    pulseAddButton();
}

QStringList CreateActivityDialog::tabLabels() const {
    return tabLabels_;
}

void CreateActivityDialog::rebuildTabs() {
    while (QLayoutItem* item = tabRow_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    tabLabels_.clear();
    QStringList keys{form_.typeKey};
    for (const LinkedActivityDraft& draft : form_.linked) keys.append(draft.typeKey);
    const int shown = form_.shownTab();
    const QColor muted = hmColors(this)[u"muted"];
    const QColor primary = hmColors(this)[u"primary"];
    QWidget* host = tabRow_->parentWidget();
    for (int i = 0; i < keys.size(); ++i) {
        const ActivityTypeChrome chrome = activity_look::activityTypeChromeForKey(container_, keys[i]);
        tabLabels_.append(chrome.label);
        QPushButton* tab = activityTabButton(getIconFromName(chrome.icon, 18, chrome.color), chrome.label,
                                             i == shown, i == shown ? primary : muted, host);
        connect(tab, &QPushButton::clicked, this, [this, i] { selectTab(i); });
        tabRow_->addWidget(tab);
    }
    tabRow_->addStretch(1);
    add_->setVisible(int(form_.linked.size()) < CreateActivityForm::kMaxLinkedActivities);
}

void CreateActivityDialog::selectTab(int tab) {
    form_.activeTab = tab;
    rebuildTabs();
    showTab();
}

void CreateActivityDialog::showTab() {
    const int shown = form_.shownTab();
    if (linkedPage_) {
        linkedPage_->deleteLater();
        linkedPage_ = nullptr;
    }
    mainTab_->setVisible(shown == 0);
    mainTab_->refresh();
    if (shown == 0) return;
    LinkedActivityTab::Callbacks callbacks;
    callbacks.typeChanged = [this] { rebuildTabs(); };
    const int index = shown - 1;
    callbacks.removeRequested = [this, index] { removeLinkedActivity(index); };
    QWidget* pages = content_->widget();
    linkedPage_ = new LinkedActivityTab(container_, form_, index, wide_, std::move(callbacks), pages);
    pages->layout()->addWidget(linkedPage_);
}

void CreateActivityDialog::addLinkedActivity() {
    if (int(form_.linked.size()) >= CreateActivityForm::kMaxLinkedActivities) return;
    form_.addLinkedActivity(activeCompanyTypeKeys(container_));
    selectTab(form_.activeTab);
}

void CreateActivityDialog::removeLinkedActivity(int index) {
    form_.removeLinkedActivity(index);
    selectTab(form_.activeTab);
}

void CreateActivityDialog::pulseAddButton() {
    // Grows to 112 % and back three times when the dialog opens, to point at linked activities.
    auto* effectHost = add_;
    pulse_ = new QPropertyAnimation(effectHost, "iconSize", this);
    pulse_->setDuration(550);
    pulse_->setStartValue(QSize(18, 18));
    pulse_->setKeyValueAt(0.5, QSize(20, 20));
    pulse_->setEndValue(QSize(18, 18));
    pulse_->setEasingCurve(QEasingCurve::InOutQuad);
    pulse_->setLoopCount(3);
    pulse_->start();
}

QCoro::Task<> CreateActivityDialog::createActivity(bool force) {
    if (creating_ && !force) co_return;
    creating_ = true;
    const QPointer<CreateActivityDialog> self(this);
    state::ProviderContainer* container = &container_;
    auto request = createActivityFromForm(*container, form_, force);
    const CreateActivityOutcome outcome = co_await std::move(request);
    if (!self) co_return;
    switch (outcome.kind) {
        case CreateActivityOutcome::Kind::created: {
            QWidget* host = parentWidget();
            accept();
            if (host)
                SnackBarHelper::showSuccess(
                    host, uiText(&L::activityCreatedSuccess, "Activity created successfully!"));
            co_return;
        }
        case CreateActivityOutcome::Kind::scheduleWarning: {
            auto question = showScheduleWarningDialog(this, outcome.warnings);
            const bool anyway = co_await std::move(question);
            if (!self) co_return;
            if (anyway) {
                auto resend = createActivity(true);
                co_await std::move(resend);
                co_return;
            }
            creating_ = false;
            co_return;
        }
        case CreateActivityOutcome::Kind::failed:
            creating_ = false;
            if (outcome.focusTab) selectTab(*outcome.focusTab);
            SnackBarHelper::showError(this, outcome.message, 5000);
            co_return;
    }
}

QCoro::Task<std::optional<bool>> showCreateActivityDialog(QWidget* context,
                                                          state::ProviderContainer& container,
                                                          CreateActivityDialogArgs args) {
    auto* dialog =
        new CreateActivityDialog(container, std::move(args), context ? context->window() : nullptr);
    auto shown = runDialog(dialog);
    const int outcome = co_await std::move(shown);
    if (outcome == QDialog::Accepted) co_return true;
    co_return std::nullopt;
}

}  // namespace hm
