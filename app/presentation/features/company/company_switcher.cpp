#include "presentation/features/company/company_switcher.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/team/user_companies_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/team_role_label.h"
#include "presentation/shared/state/company_switch.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString switcherRoleText(const QString& role) {
    const std::optional<TeamRole> known = enumFromJsonValue<TeamRole>(role.toStdString());
    return known ? teamRoleLabel(*known, AppLocalizations::of()) : role;
}

TappableRow* switcherRow(char16_t glyphCode, const QString& title, const QString& subtitle, bool current,
                         QWidget* parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new TappableRow(current, parent);
    row->setMinimumHeight(60);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 8, 12, 8);
    line->setSpacing(12);
    auto* glyph = new QLabel(row);
    glyph->setPixmap(glyphPixmap(glyphCode, 24, current ? scheme.primary : scheme.onSurfaceVariant));
    line->addWidget(glyph);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(title, row);
    styleLabel(name, TextRole::titleSmall);
    texts->addWidget(name);
    if (!subtitle.isEmpty()) {
        auto* note = new QLabel(subtitle, row);
        styleLabel(note, TextRole::bodySmall);
        note->setProperty("hmTone", QStringLiteral("muted"));
        texts->addWidget(note);
    }
    line->addLayout(texts, 1);
    if (current) {
        auto* tick = new QLabel(row);
        tick->setPixmap(glyphPixmap(Glyph::checkCircle, 22, scheme.primary));
        line->addWidget(tick);
    }
    return row;
}

}  // namespace

CompanySwitcherList::CompanySwitcherList(const QList<UserCompany>& companies,
                                         std::function<void(const QString&)> onPick, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CompanySwitcherList"));
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(4);
    auto* title = new QLabel(l10n.switchCompany(), this);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    auto* helper = new QLabel(l10n.switchCompanyHelper(), this);
    helper->setWordWrap(true);
    styleLabel(helper, TextRole::bodySmall);
    helper->setProperty("hmTone", QStringLiteral("muted"));
    column->addWidget(helper);
    column->addSpacing(8);
    for (const UserCompany& company : companies) {
        QStringList subtitle;
        if (company.tradeName && !company.tradeName->isEmpty() && *company.tradeName != company.name)
            subtitle << *company.tradeName;
        if (!company.role.isEmpty()) subtitle << switcherRoleText(company.role);
        TappableRow* row = switcherRow(Glyph::business, company.name, subtitle.join(QStringLiteral(" · ")),
                                       company.isCurrent, this);
        if (!company.isCurrent)
            connect(row, &TappableRow::clicked, this, [onPick, id = company.id] { onPick(id); });
        column->addWidget(row);
    }
    TappableRow* create = switcherRow(Glyph::add, l10n.createNewCompany(), QString(), false, this);
    connect(create, &TappableRow::clicked, this, [onPick] { onPick(QString::fromLatin1(kNewCompany)); });
    column->addWidget(create);
}

QCoro::Task<void> showCompanySwitcher(QWidget* context, state::ProviderContainer& container,
                                      std::function<void(const QString&)> go,
                                      const state::NotifierProvider<AuthNotifier>* auth) {
    const QPointer<QWidget> where = context;
    const state::NotifierProvider<AuthNotifier>& session = auth ? *auth : authProvider;
    QList<UserCompany> companies;
    try {
        companies = co_await state::loadedValue(container, userCompaniesProvider);
    } catch (...) {
        if (where) SnackBarHelper::showApiError(where, std::current_exception());
        co_return;
    }
    if (!where) co_return;
    const std::optional<QVariant> picked =
        co_await AppBottomSheet::showSimple(where, [companies](AppBottomSheet* sheet) -> QWidget* {
            return new CompanySwitcherList(companies,
                                           [sheet](const QString& id) { sheet->finish(QVariant(id)); });
        });
    if (!picked || !picked->isValid()) co_return;
    const QString choice = picked->toString();
    if (choice == QLatin1String(CompanySwitcherList::kNewCompany)) {
        if (go) go(QStringLiteral("/company/setup?new=1"));
        co_return;
    }
    try {
        co_await switchCompany(container, choice);
    } catch (...) {
        if (where) SnackBarHelper::showApiError(where, std::current_exception());
        co_return;
    }
    co_await container.notifier(session)->checkAuthStatus();
    if (go) go(QStringLiteral("/today"));
}

}  // namespace hm
