#include "presentation/features/settings/settings_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "presentation/common/cards/subsection_header.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/settings/settings_group_panel.h"
#include "presentation/features/settings/settings_profile_header.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kLogoutGlyph = 0xe9ba;
constexpr char16_t kHistoryGlyph = 0xe889;
constexpr char16_t kUpdateGlyph = 0xe923;
const QColor kDestructiveRed(0xBF, 0x2E, 0x28);

void clearSlot(QVBoxLayout* slot) {
    while (QLayoutItem* item = slot->takeAt(0)) {
        // Out of the tree at once (searches see only the new views), deleted once the current event ends.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

QLabel* centredText(const QString& text, TextRole role, const QColor& color = {}) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    styleLabel(label, role, color);
    return label;
}

}  // namespace

SettingsScreen::SettingsScreen(SettingsHubContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("SettingsScreen"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 12, 8);
    auto* title = new QLabel(uiText(&AppLocalizations::settings, "Settings"));
    styleLabel(title, TextRole::headlineSmall, {}, 600);
    bar->addWidget(title, 1);
    auto* logout = new QToolButton;
    logout->setObjectName(QStringLiteral("SettingsLogoutAction"));
    logout->setAutoRaise(true);
    logout->setToolTip(uiText(&AppLocalizations::logout, "Logout"));
    logout->setIcon(glyphIcon(kLogoutGlyph, 22, scheme.onSurfaceVariant));
    logout->setIconSize(QSize(22, 22));
    connect(logout, &QToolButton::clicked, this, [this] { confirmLogout(); });
    bar->addWidget(logout);
    page->addLayout(bar);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("SettingsBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 8, 16, 24);
    column->setSpacing(16);
    topSlot_ = new QVBoxLayout;
    topSlot_->setSpacing(16);
    column->addLayout(topSlot_);

    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("settings_search"));
    search_->setPlaceholderText(uiText(&AppLocalizations::searchSettings, "Search settings..."));
    search_->addAction(glyphIcon(Glyph::search, 20, scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
    search_->setMinimumHeight(44);
    clearButton_ = new QToolButton(search_);
    clearButton_->setObjectName(QStringLiteral("settings_search_clear"));
    clearButton_->setAutoRaise(true);
    clearButton_->setCursor(Qt::PointingHandCursor);
    clearButton_->setIcon(glyphIcon(Glyph::close, 18, scheme.onSurfaceVariant));
    clearButton_->hide();
    auto* fieldRow = new QHBoxLayout(search_);
    fieldRow->setContentsMargins(0, 0, 8, 0);
    fieldRow->addStretch(1);
    fieldRow->addWidget(clearButton_);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { setQuery(text); });
    connect(clearButton_, &QToolButton::clicked, search_, &QLineEdit::clear);
    column->addWidget(search_);

    bottomSlot_ = new QVBoxLayout;
    bottomSlot_->setSpacing(16);
    column->addLayout(bottomSlot_);
    column->addStretch(1);
    scroll->setWidget(body);
    page->addWidget(scroll, 1);
    refresh();
}

void SettingsScreen::refresh() {
    user_ = context_.user ? context_.user() : std::nullopt;
    flags_ = SettingsHubFlags::of(user_);
    catalogue_ = buildSettingsCatalogue(flags_, context_.actions);
    rebuildBody();
}

void SettingsScreen::setQuery(const QString& text) {
    const QString next = normaliseSettingsQuery(text);
    if (next == query_) return;
    query_ = next;
    clearButton_->setVisible(!query_.isEmpty());
    rebuildBody();
}

void SettingsScreen::rebuildBody() {
    clearSlot(topSlot_);
    clearSlot(bottomSlot_);
    if (query_.isEmpty()) {
        topSlot_->addWidget(buildBrowseTop());
        bottomSlot_->addWidget(buildBrowseBottom());
    } else {
        bottomSlot_->addWidget(buildResults());
    }
}

QWidget* SettingsScreen::buildBrowseTop() {
    auto* top = new QWidget;
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    if (user_) {
        SettingsProfileHeader::Hooks header;
        header.push = context_.actions.push;
        header.photo = context_.photo;
        header.updateProfile = context_.updateProfile;
        header.user = context_.user;
        column->addWidget(new SettingsProfileHeader(*user_, std::move(header)));
    } else {
        const ColorScheme& scheme = AppTheme::current().scheme;
        auto* prompt = new QWidget;
        prompt->setObjectName(QStringLiteral("SettingsLoginPrompt"));
        auto* lines = new QVBoxLayout(prompt);
        lines->setSpacing(12);
        auto* icon = new QLabel;
        icon->setPixmap(glyphPixmap(Glyph::accountCircle, 80, scheme.onSurfaceVariant));
        icon->setAlignment(Qt::AlignCenter);
        lines->addWidget(icon);
        lines->addWidget(
            centredText(uiText(&AppLocalizations::loginToAccessFeatures, "Sign in to access all features"),
                        TextRole::bodyLarge));
        auto* signIn = new QPushButton(uiText(&AppLocalizations::signIn, "Sign In"));
        signIn->setObjectName(QStringLiteral("SettingsSignIn"));
        signIn->setMinimumSize(160, 40);
        connect(signIn, &QPushButton::clicked, this, [this] {
            if (context_.go) context_.go(QStringLiteral("/auth/login"));
        });
        lines->addWidget(signIn, 0, Qt::AlignCenter);
        column->addWidget(prompt);
    }
    const std::vector<SettingsGroup> groups = buildSettingsBrowseGroups(flags_, context_.actions);
    column->addWidget(SettingsGroupPanel::forGroup(groups.front()));
    return top;
}

QWidget* SettingsScreen::buildRecent() {
    const QStringList routes = context_.recentRoutes ? context_.recentRoutes() : QStringList();
    const std::vector<SettingsEntry> recent = recentSettingsEntries(catalogue_, routes);
    if (recent.empty()) return nullptr;
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(kHistoryGlyph, 18, scheme.primary));
    row->addWidget(icon);
    auto* title = new QLabel(uiText(&AppLocalizations::recentlyUsedSettings, "Recently used"));
    styleLabel(title, TextRole::titleSmall, scheme.primary, 600);
    row->addWidget(title, 1);
    auto* clear = new QPushButton(uiText(&AppLocalizations::clear, "Clear"));
    clear->setObjectName(QStringLiteral("SettingsRecentClear"));
    clear->setFlat(true);
    clear->setCursor(Qt::PointingHandCursor);
    connect(clear, &QPushButton::clicked, this, [this] {
        if (context_.clearRecent) context_.clearRecent();
        rebuildBody();
    });
    row->addWidget(clear);
    auto* panel = new SettingsGroupPanel(recent, header);
    panel->setObjectName(QStringLiteral("SettingsRecentSection"));
    return panel;
}

QWidget* SettingsScreen::buildBrowseBottom() {
    auto* bottom = new QWidget;
    auto* column = new QVBoxLayout(bottom);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    if (QWidget* recent = buildRecent()) column->addWidget(recent);

    const std::vector<SettingsGroup> groups = buildSettingsBrowseGroups(flags_, context_.actions);
    QWidget* lockArea = nullptr;
    QVBoxLayout* lockColumn = nullptr;
    for (size_t i = 1; i < groups.size(); ++i) {
        const SettingsGroup& group = groups[i];
        if (group.companyArea) {
            if (!lockArea) {
                // Every company page below reads this lock while the company is still to be set up.
                lockArea = new QWidget;
                lockArea->setObjectName(QStringLiteral("SettingsCompanyArea"));
                lockArea->setProperty("hmSettingsLocked", flags_.companySetupPending);
                lockColumn = new QVBoxLayout(lockArea);
                lockColumn->setContentsMargins(0, 0, 0, 0);
                lockColumn->setSpacing(16);
                column->addWidget(lockArea);
            }
            lockColumn->addWidget(SettingsGroupPanel::forGroup(group));
        } else {
            column->addWidget(SettingsGroupPanel::forGroup(group));
        }
    }
    column->addWidget(buildFooter());
    return bottom;
}

QWidget* SettingsScreen::buildResults() {
    const std::vector<SettingsEntry> found = searchSettingsCatalogue(catalogue_, query_);
    if (found.empty()) {
        auto* none = centredText(uiTexts().noSettingsFoundFor(query_), TextRole::bodyLarge,
                                 AppTheme::current().scheme.onSurfaceVariant);
        none->setObjectName(QStringLiteral("SettingsNoResults"));
        none->setContentsMargins(0, 32, 0, 32);
        return none;
    }
    auto* results = new QWidget;
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::current().scheme.outlineVariant.name()));
    column->addWidget(divider);
    auto* panel = new SettingsGroupPanel(found, nullptr);
    panel->setObjectName(QStringLiteral("SettingsSearchResults"));
    column->addWidget(panel);
    return results;
}

QWidget* SettingsScreen::buildFooter() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* footer = new QWidget;
    auto* column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    if (user_) {
        auto* signOut = new QPushButton(uiText(&AppLocalizations::logoutAccount, "Sign out"));
        signOut->setObjectName(QStringLiteral("SettingsSignOutRow"));
        signOut->setFlat(true);
        signOut->setProperty("hmVariant", QStringLiteral("textDanger"));
        signOut->setCursor(Qt::PointingHandCursor);
        signOut->setIcon(glyphIcon(kLogoutGlyph, 22, kDestructiveRed));
        signOut->setStyleSheet(
            QStringLiteral(
                "QPushButton { color: %1; background: transparent; font-weight: 600; padding: 12px; }")
                .arg(kDestructiveRed.name()));
        connect(signOut, &QPushButton::clicked, this, [this] { confirmLogout(); });
        column->addWidget(signOut, 0, Qt::AlignHCenter);
    }
    auto* version = centredText(uiTexts().version(context_.version, context_.buildNumber),
                                TextRole::bodySmall, scheme.onSurfaceVariant);
    version->setObjectName(QStringLiteral("SettingsVersion"));
    column->addWidget(version);
    updateButton_ = new QToolButton;
    updateButton_->setObjectName(QStringLiteral("SettingsCheckUpdates"));
    updateButton_->setAutoRaise(true);
    updateButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    updateButton_->setCursor(Qt::PointingHandCursor);
    updateButton_->setText(uiText(&AppLocalizations::checkForUpdates, "Check for Updates"));
    updateButton_->setIcon(glyphIcon(kUpdateGlyph, 18, scheme.primary));
    updateButton_->setEnabled(!checkingUpdates_);
    connect(updateButton_, &QToolButton::clicked, this, [this] { runUpdateCheck(); });
    column->addWidget(updateButton_, 0, Qt::AlignHCenter);
    return footer;
}

QCoro::Task<void> SettingsScreen::confirmLogout() {
    QPointer<SettingsScreen> self(this);
    ConfirmationOptions question;
    question.title = uiText(&AppLocalizations::logoutAccount, "Sign out");
    question.message = uiText(&AppLocalizations::confirmLogout, "Are you sure you want to sign out?");
    question.confirmLabel = uiText(&AppLocalizations::logout, "Logout");
    question.icon = kLogoutGlyph;
    const std::optional<bool> answer = co_await ConfirmationDialog::show(this, question);
    if (!self || answer != true) co_return;
    if (context_.logout) co_await context_.logout();
    if (self && context_.go) context_.go(QStringLiteral("/auth/login"));
}

QCoro::Task<void> SettingsScreen::runUpdateCheck() {
    // One check at a time: the button stays disabled until the running one ends, even when it throws.
    if (checkingUpdates_ || !context_.checkForUpdates) co_return;
    QPointer<SettingsScreen> self(this);
    checkingUpdates_ = true;
    if (updateButton_) updateButton_->setEnabled(false);
    struct Release {
        QPointer<SettingsScreen> screen;
        ~Release() {
            if (!screen) return;
            screen->checkingUpdates_ = false;
            if (screen->updateButton_) screen->updateButton_->setEnabled(true);
        }
    } release{self};
    co_await context_.checkForUpdates(this);
}

}  // namespace hm
