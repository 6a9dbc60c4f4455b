#include "presentation/features/onboarding/onboarding_modules_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/config/company_modules.h"
#include "l10n/app_localizations.h"
#include "l10n/core_texts_lookup.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/onboarding/onboarding_page_parts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

OnboardingModulesPage::OnboardingModulesPage(const QStringList& disabled,
                                             std::function<void(const QString& key, bool on)> setOn,
                                             QWidget* parent)
    : QWidget(parent) {
    const AppLocalizations& l10n = uiTexts();
    QVBoxLayout* column = onboardingPageColumn(this);
    column->setSpacing(4);
    addOnboardingHeading(column, l10n.onboardingModulesTitle(), l10n.onboardingModulesSubtitle());
    QWidget* body = column->parentWidget();
    column->addSpacing(12);

    const CompanyModuleLabels labels = companyModuleLabels(l10n);
    for (const CompanyModule& module : CompanyModules::all()) {
        auto* row = new QWidget(body);
        row->setObjectName(QStringLiteral("moduleRow-") + module.key);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 6, 4, 6);
        auto* name = new QLabel(companyModuleLabel(labels, module.key), row);
        styleLabel(name, TextRole::bodyLarge);
        line->addWidget(name, 1);
        auto* toggle = new ToggleSwitch(row);
        toggle->setCheckable(true);
        toggle->setChecked(!disabled.contains(module.key));
        connect(toggle, &ToggleSwitch::toggled, this, [setOn, key = module.key](bool on) { setOn(key, on); });
        line->addWidget(toggle, 0, Qt::AlignVCenter);
        column->addWidget(row);
    }
    column->addStretch(1);
}

}  // namespace hm
