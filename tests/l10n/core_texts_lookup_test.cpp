#include <gtest/gtest.h>

#include "core/errors/app_exception_kinds.h"
#include "l10n/app_localizations.h"
#include "l10n/core_texts_lookup.h"

namespace hm {
namespace {

TEST(CoreTextsLookupTest, ErrorMessagesFollowInstalledLocale) {
    installErrorTextsLookup();
    AppLocalizations::clearCurrent();
    EXPECT_EQ(NotFoundException().message(), QStringLiteral("Resource not found"));
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("pt-BR")));
    EXPECT_EQ(NotFoundException().message(),
              AppLocalizations::forLanguageTag(QStringLiteral("pt")).resourceNotFound());
    EXPECT_EQ(
        companyModuleLabel(companyModuleLabels(*AppLocalizations::current()), QStringLiteral("quickbooks")),
        QStringLiteral("QuickBooks"));
    AppLocalizations::clearCurrent();
    ErrorTexts::installLookup(nullptr);
}

}  // namespace
}  // namespace hm
