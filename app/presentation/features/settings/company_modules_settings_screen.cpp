#include "presentation/features/settings/company_modules_settings_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/config/company_modules.h"
#include "core/errors/app_exception.h"
#include "l10n/core_texts_lookup.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/settings_scope_title.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString moduleLabel(const QString& key) {
    return companyModuleLabel(companyModuleLabels(uiTexts()), key);
}

void clearLayout(QVBoxLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Out of the tree at once (searches see only the new views), deleted once the current event ends.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

QLabel* mutedText(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    styleLabel(label, TextRole::bodyMedium, AppTheme::current().scheme.onSurfaceVariant);
    return label;
}

}  // namespace

const QStringList& CompanyModulesSettingsScreen::projectCards() {
    static const QStringList cards = {QStringLiteral("drawing"),
                                      QStringLiteral("progressTimeline"),
                                      QStringLiteral("notes"),
                                      QStringLiteral("schedule"),
                                      QStringLiteral("phases"),
                                      QStringLiteral("billing"),
                                      QStringLiteral("contractsSignOffs"),
                                      QStringLiteral("inventory"),
                                      QStringLiteral("checklists"),
                                      QStringLiteral("files"),
                                      QStringLiteral("aiVisualizer"),
                                      QStringLiteral("chat")};
    return cards;
}

QString CompanyModulesSettingsScreen::projectCardLabel(const QString& card) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("drawing"), QStringLiteral("Drawing")},
        {QStringLiteral("progressTimeline"), QStringLiteral("Progress / Timeline / Email Log")},
        {QStringLiteral("notes"), QStringLiteral("Notes")},
        {QStringLiteral("schedule"), QStringLiteral("Schedule")},
        {QStringLiteral("phases"), QStringLiteral("Phases")},
        {QStringLiteral("billing"), QStringLiteral("Billing")},
        {QStringLiteral("contractsSignOffs"), QStringLiteral("Contracts / Install Sign-Off")},
        {QStringLiteral("inventory"), QStringLiteral("Inventory")},
        {QStringLiteral("checklists"), QStringLiteral("Job Checklist / Tasks")},
        {QStringLiteral("files"), QStringLiteral("Files")},
        {QStringLiteral("aiVisualizer"), QStringLiteral("AI Visualizer")},
        {QStringLiteral("chat"), QStringLiteral("Team Chat / Client Chat")},
    };
    return labels.value(card, card);
}

CompanyModulesSettingsScreen::CompanyModulesSettingsScreen(Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("CompanyModulesSettingsScreen"));
    // Copied once: changes made elsewhere while the screen is open are not picked up.
    if (const std::optional<AuthCompany> company = hooks_.company ? hooks_.company() : std::nullopt)
        disabled_ = company->disabledModules;

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* title = new SettingsScopeTitle(uiText(&AppLocalizations::modulesScreens, "Modules & Screens"),
                                         SettingsScope::company);
    title->setContentsMargins(20, 12, 20, 8);
    page->addWidget(title);

    auto* helper =
        mutedText(uiText(&AppLocalizations::modulesScreensHelper,
                         "Switch off what your company doesn't use. Hidden modules disappear from the "
                         "menu for every member; data and permissions are not affected."));
    QWidget* restricted =
        switchRow(QString::fromLatin1(kRestrictedMenuItems),
                  uiText(&AppLocalizations::hideRestrictedMenuItems, "Hide what each member can't open"),
                  uiText(&AppLocalizations::hideRestrictedMenuItemsHelper,
                         "Non-admins stop seeing the grey items they have no permission for in the "
                         "menu. Admins still see everything."));
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("ModulesSearch"));
    search_->setPlaceholderText(uiText(&AppLocalizations::search, "Search"));
    search_->addAction(glyphIcon(Glyph::search, 18, AppTheme::current().scheme.onSurfaceVariant),
                       QLineEdit::LeadingPosition);
    search_->setMinimumHeight(40);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { setQuery(text); });
    auto* rowsHost = new QWidget;
    rows_ = new QVBoxLayout(rowsHost);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    page->addWidget(new FormColumn({helper, restricted, search_, rowsHost}), 1);

    SaveButtonBarOptions bar;
    bar.onSave = [this] { save(); };
    saveBar_ = new SaveButtonBar(bar);
    page->addWidget(saveBar_);
    rebuildRows();
}

bool CompanyModulesSettingsScreen::isOn(const QString& key) const {
    const bool listed = disabled_.contains(key);
    return key == QLatin1String(kRestrictedMenuItems) ? listed : !listed;
}

void CompanyModulesSettingsScreen::setOn(const QString& key, bool on) {
    const bool listed = key == QLatin1String(kRestrictedMenuItems) ? on : !on;
    if (listed && !disabled_.contains(key)) disabled_.append(key);
    if (!listed) disabled_.removeAll(key);
}

void CompanyModulesSettingsScreen::setQuery(const QString& text) {
    const QString next = text.trimmed().toLower();
    if (next == query_) return;
    query_ = next;
    rebuildRows();
}

QStringList CompanyModulesSettingsScreen::visibleKeys() const {
    QStringList keys;
    for (const CompanyModule& module : CompanyModules::all())
        if (moduleLabel(module.key).toLower().contains(query_)) keys.append(module.key);
    for (const QString& card : projectCards())
        if (projectCardLabel(card).toLower().contains(query_))
            keys.append(CompanyModules::projectCardKey(card));
    return keys;
}

QWidget* CompanyModulesSettingsScreen::switchRow(const QString& key, const QString& title,
                                                 const QString& subtitle) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("ModuleSwitchRow"));
    row->setProperty("hmModuleKey", key);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 6, 4, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(title);
    styleLabel(name, TextRole::bodyLarge);
    texts->addWidget(name);
    if (!subtitle.isEmpty()) texts->addWidget(mutedText(subtitle));
    line->addLayout(texts, 1);
    auto* toggle = new ToggleSwitch;
    toggle->setCheckable(true);
    toggle->setChecked(isOn(key));
    connect(toggle, &ToggleSwitch::toggled, this, [this, key](bool on) { setOn(key, on); });
    line->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

void CompanyModulesSettingsScreen::rebuildRows() {
    clearLayout(rows_);
    const QStringList keys = visibleKeys();
    for (const CompanyModule& module : CompanyModules::all())
        if (keys.contains(module.key)) rows_->addWidget(switchRow(module.key, moduleLabel(module.key)));
    QList<QString> cards;
    for (const QString& card : projectCards())
        if (keys.contains(CompanyModules::projectCardKey(card))) cards.append(card);
    if (cards.isEmpty()) return;
    auto* heading = new QLabel(uiText(&AppLocalizations::projectDetailsCards, "Job Details Cards"));
    heading->setObjectName(QStringLiteral("ModulesCardsHeading"));
    styleLabel(heading, TextRole::titleMedium, {}, 600);
    heading->setContentsMargins(4, 20, 4, 4);
    rows_->addWidget(heading);
    rows_->addWidget(
        mutedText(uiText(&AppLocalizations::projectDetailsCardsHelper,
                         "Cards switched off here are hidden on the Job Details screen for everyone.")));
    for (const QString& card : cards)
        rows_->addWidget(switchRow(CompanyModules::projectCardKey(card), projectCardLabel(card)));
}

QCoro::Task<void> CompanyModulesSettingsScreen::save() {
    if (saving_ || !hooks_.save) co_return;
    const std::optional<AuthCompany> company = hooks_.company ? hooks_.company() : std::nullopt;
    if (!company) co_return;
    QPointer<CompanyModulesSettingsScreen> self(this);
    saving_ = true;
    saveBar_->button()->setEnabled(false);
    const QString companyId = company->id;
    const QStringList keys = disabled_;
    std::optional<QString> failure;
    std::optional<Company> saved;
    try {
        saved = co_await hooks_.save(companyId, keys);
    } catch (const AppException& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (saved && hooks_.applySaved) hooks_.applySaved(*saved);
    if (!self) co_return;
    saving_ = false;
    saveBar_->button()->setEnabled(true);
    if (failure)
        SnackBarHelper::showError(this, *failure);
    else
        SnackBarHelper::showSuccess(this,
                                    uiText(&AppLocalizations::settingsSaved, "Settings saved successfully"));
}

}  // namespace hm
