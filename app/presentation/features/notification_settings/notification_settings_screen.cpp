#include "presentation/features/notification_settings/notification_settings_screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/provider_container.h"
#include "data/models/user_settings.h"
#include "presentation/common/cards/settings_scope_title.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/notification_settings/test_push_button.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;
constexpr int kChannelColumn = 56;

QColor disabledText() {
    QColor color = AppTheme::current().scheme.onSurface;
    color.setAlphaF(0.38);
    return color;
}

QColor mutedText() {
    return hmColors()[u"muted"];
}

std::pair<QString, QString> groupTexts(const QString& key) {
    if (key == QStringLiteral("activities"))
        return {uiText(&L::notifGroupActivities, "Activities & tasks"),
                uiText(&L::notifGroupActivitiesDesc, "Assignments, deadlines, overdue items and reminders")};
    if (key == QStringLiteral("time_clock"))
        return {uiText(&L::notifGroupTimeClock, "Time clock"),
                uiText(&L::notifGroupTimeClockDesc, "Clock in/out, breaks and review requests")};
    if (key == QStringLiteral("projects"))
        return {uiText(&L::projects, "Jobs"), uiText(&L::notifGroupProjectsDesc, "Stage and phase changes")};
    if (key == QStringLiteral("quotes_payments"))
        return {uiText(&L::notifGroupQuotesPayments, "Estimates & payments"),
                uiText(&L::notifGroupQuotesPaymentsDesc,
                       "Accepted estimates, follow-ups, invoices and overdue balances")};
    if (key == QStringLiteral("messages"))
        return {uiText(&L::notifGroupMessages, "Messages"),
                uiText(&L::notifGroupMessagesDesc, "Client messages, job chat and mentions")};
    if (key == QStringLiteral("account"))
        return {uiText(&L::notifGroupAccount, "Account & billing"),
                uiText(&L::notifGroupAccountDesc, "Company approval and system notices")};
    if (key == QStringLiteral("marketplace_favorites"))
        return {uiText(&L::notifGroupFavorites, "Marketplace favorites"),
                uiText(&L::notifGroupFavoritesDesc, "Items you favorited changed")};
    if (key == QStringLiteral("product_news"))
        return {
            uiText(&L::notifGroupProductNews, "Product news"),
            uiText(&L::notifGroupProductNewsDesc, "Weekly round-up of new features, improvements and tips")};
    return {key, QString()};
}

QLabel* sectionHeader(const QString& text) {
    auto* label = new QLabel(text);
    styleLabel(label, TextRole::labelMedium, mutedText(), QFont::DemiBold);
    label->setContentsMargins(16, 16, 16, 4);
    return label;
}

QFrame* divider(int height) {
    auto* line = new QFrame;
    line->setFixedHeight(height);
    line->setFrameShape(QFrame::NoFrame);
    line->setStyleSheet(
        QStringLiteral("QFrame { background: transparent; border: none; border-top: 1px solid %1; "
                       "margin-top: %2px; }")
            .arg(hmColors()[u"line"].name())
            .arg(height / 2));
    return line;
}

QWidget* switchRow(char16_t icon, const QString& title, bool on, bool enabled, const QString& objectName,
                   std::function<void(bool)> onToggle) {
    auto* row = new QWidget;
    row->setObjectName(objectName);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(16);
    auto* glyph = new QLabel;
    glyph->setPixmap(glyphPixmap(icon, 22, enabled ? mutedText() : disabledText()));
    layout->addWidget(glyph);
    auto* label = new QLabel(title);
    styleLabel(label, TextRole::bodyLarge, enabled ? QColor() : disabledText());
    layout->addWidget(label, 1);
    auto* toggle = new ToggleSwitch;
    toggle->setChecked(on);
    toggle->setEnabled(enabled);
    QObject::connect(toggle, &ToggleSwitch::toggled, toggle, [onToggle](bool value) { onToggle(value); });
    layout->addWidget(toggle);
    return row;
}

QWidget* channelLegend(bool master) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    for (const QString& text : {uiText(&L::notifPushShort, "Push"), uiText(&L::notifEmailShort, "Email")}) {
        auto* head = new QLabel(text);
        head->setFixedWidth(kChannelColumn);
        head->setAlignment(Qt::AlignCenter);
        styleLabel(head, TextRole::labelSmall, master ? mutedText() : disabledText(), QFont::DemiBold);
        layout->addWidget(head);
    }
    return row;
}

}  // namespace

const QStringList& NotificationSettingsScreen::groupKeys() {
    static const QStringList keys = {QStringLiteral("activities"),
                                     QStringLiteral("time_clock"),
                                     QStringLiteral("projects"),
                                     QStringLiteral("quotes_payments"),
                                     QStringLiteral("messages"),
                                     QStringLiteral("account"),
                                     QStringLiteral("marketplace_favorites"),
                                     QStringLiteral("product_news")};
    return keys;
}

NotificationSettingsScreen::NotificationSettingsScreen(state::ProviderContainer& container, Hooks hooks,
                                                       QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("NotificationSettingsScreen"));
    if (!hooks_.sendTestPush) {
        state::ProviderContainer* scope = &container_;
        hooks_.sendTestPush = [scope]() -> QCoro::Task<HttpResponse> {
            std::shared_ptr<ApiClient> client = scope->read(apiClientProvider());
            const QString path = QStringLiteral("/auth/test-push");
            HttpResponse response = co_await client->post(path);
            co_return response;
        };
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* title = new SettingsScopeTitle(uiText(&L::notifications, "Notifications"), SettingsScope::personal);
    title->setContentsMargins(24, 16, 24, 8);
    outer->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 32);
    body_->setSpacing(0);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    settingsWatch_ = std::make_unique<state::ProviderSubscription>(container_.listen(
        userSettingsProvider, [this](const state::AsyncValue<UserSettings>&) { render(); }));
    render();
}

NotificationSettingsScreen::~NotificationSettingsScreen() {
    if (settingsWatch_) settingsWatch_->close();
}

void NotificationSettingsScreen::render() {
    clearLayoutLater(body_);
    const state::AsyncValue<UserSettings> held = container_.read(userSettingsProvider);
    if (held.isLoading() && !held.valueOrNull()) {
        body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (held.hasError() || !held.valueOrNull()) {
        ErrorStateOptions error;
        error.title = uiText(&L::errorLoadingSettings, "Error loading settings");
        error.message = friendlyErrorMessage(held.error());
        // A new build gives back the last settings the backend sent, or asks for them when there are none.
        error.onRetry = [this] { container_.invalidate(userSettingsProvider); };
        body_->addWidget(new ErrorState(std::move(error)), 1);
        return;
    }
    const UserSettings settings = *held.valueOrNull();
    addDelivery(settings);
    body_->addWidget(divider(1));
    body_->addWidget(sectionHeader(uiText(&L::notifWhatYouGet, "What you get")));
    body_->addWidget(channelLegend(settings.notificationsEnabled));
    addGroups(settings);
    body_->addWidget(divider(32));
    const std::optional<AuthCompany> company = hooks_.company ? hooks_.company() : std::nullopt;
    if (!company || company->canEditCompany()) {
        auto* row = new QFrame;
        row->setObjectName(QStringLiteral("CompanyNotificationsRow"));
        row->setCursor(Qt::PointingHandCursor);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(16, 8, 16, 8);
        layout->setSpacing(16);
        auto* glyph = new QLabel;
        glyph->setPixmap(glyphPixmap(Glyph::business, 22, mutedText()));
        layout->addWidget(glyph);
        auto* texts = new QVBoxLayout;
        auto* title = new QLabel(uiText(&L::notifCompanyTitle, "Company notifications"));
        styleLabel(title, TextRole::bodyLarge);
        auto* subtitle = new QLabel(uiText(
            &L::notifCompanyRowSubtitle,
            "Team defaults, plus the estimate follow-ups and payment reminders your clients receive."));
        subtitle->setWordWrap(true);
        styleLabel(subtitle, TextRole::bodySmall, mutedText());
        texts->addWidget(title);
        texts->addWidget(subtitle);
        layout->addLayout(texts, 1);
        auto* open = new QPushButton;
        open->setObjectName(QStringLiteral("CompanyNotificationsOpen"));
        open->setFlat(true);
        open->setIcon(glyphIcon(Glyph::chevronRight, 22, mutedText()));
        QObject::connect(open, &QPushButton::clicked, open, [this] {
            if (hooks_.push) hooks_.push(QStringLiteral("/settings/notifications/company"));
        });
        layout->addWidget(open);
        body_->addWidget(row);
        body_->addWidget(divider(32));
    }
    auto* testPush = new TestPushButton(hooks_.sendTestPush);
    testPush->setContentsMargins(16, 0, 16, 0);
    body_->addWidget(testPush);
    body_->addStretch(1);
}

void NotificationSettingsScreen::addDelivery(const UserSettings& settings) {
    auto notifier = container_.notifier(userSettingsProvider);
    const bool master = settings.notificationsEnabled;
    body_->addWidget(sectionHeader(uiText(&L::notifDelivery, "How you get it")));
    body_->addWidget(switchRow(
        Glyph::notificationsActive, uiText(&L::notificationsEnabled, "Notifications enabled"), master, true,
        QStringLiteral("MasterSwitch"), [notifier](bool on) { notifier->updateNotificationsEnabled(on); }));
    body_->addWidget(switchRow(Glyph::smartphone, uiText(&L::pushNotifications, "Push notifications"),
                               settings.pushNotifications, master, QStringLiteral("PushSwitch"),
                               [notifier](bool on) { notifier->updatePushNotifications(on); }));
    body_->addWidget(switchRow(Glyph::emailOutline, uiText(&L::emailNotifications, "Email notifications"),
                               settings.emailNotifications, master, QStringLiteral("EmailSwitch"),
                               [notifier](bool on) { notifier->updateEmailNotifications(on); }));
    auto* hint = new QLabel(
        master ? uiText(&L::notifInAppAlwaysOn,
                        "The in-app bell keeps everything, even with push and email off.")
               : uiText(&L::notifAllOff, "Notifications are off. Nothing will be sent by push or email."));
    hint->setObjectName(QStringLiteral("DeliveryHint"));
    hint->setWordWrap(true);
    hint->setContentsMargins(16, 4, 16, 12);
    styleLabel(hint, TextRole::bodySmall, master ? mutedText() : AppTheme::current().scheme.error);
    body_->addWidget(hint);
}

void NotificationSettingsScreen::addGroups(const UserSettings& settings) {
    auto notifier = container_.notifier(userSettingsProvider);
    const bool master = settings.notificationsEnabled;
    for (const QString& key : groupKeys()) {
        const auto [titleText, descriptionText] = groupTexts(key);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("GroupRow_") + key);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(16, 8, 16, 8);
        layout->setSpacing(0);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto* title = new QLabel(titleText);
        styleLabel(title, TextRole::bodyLarge, master ? QColor() : disabledText());
        texts->addWidget(title);
        auto* description = new QLabel(descriptionText);
        description->setWordWrap(true);
        styleLabel(description, TextRole::bodySmall, master ? mutedText() : disabledText());
        texts->addWidget(description);
        if (settings.notificationGroupInherited(key)) {
            auto* inherited =
                new QLabel(uiText(&L::notifFollowingCompanyDefault, "Following the company default"));
            inherited->setObjectName(QStringLiteral("FollowingCompanyDefault"));
            styleLabel(inherited, TextRole::bodySmall,
                       master ? AppTheme::current().scheme.outline : disabledText());
            QFont italic = inherited->font();
            italic.setItalic(true);
            inherited->setFont(italic);
            texts->addWidget(inherited);
        }
        layout->addLayout(texts, 1);
        const bool channelOn[] = {master && settings.pushNotifications,
                                  master && settings.emailNotifications};
        const char* channels[] = {"push", "email"};
        for (int i = 0; i < 2; ++i) {
            const QString channel = QString::fromLatin1(channels[i]);
            auto* box = new QCheckBox;
            box->setObjectName(channel);
            box->setChecked(settings.notificationGroupEnabled(key, channel));
            box->setEnabled(channelOn[i]);
            auto* cell = new QWidget;
            cell->setFixedWidth(kChannelColumn);
            auto* cellLayout = new QHBoxLayout(cell);
            cellLayout->setContentsMargins(0, 0, 0, 0);
            cellLayout->addWidget(box, 0, Qt::AlignCenter);
            QObject::connect(box, &QCheckBox::toggled, box, [notifier, key, channel](bool value) {
                notifier->updateNotificationGroup(key, channel, value);
            });
            layout->addWidget(cell);
        }
        body_->addWidget(row);
    }
}

}  // namespace hm
