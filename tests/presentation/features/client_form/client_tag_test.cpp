#include "presentation/features/client_form/client_tag.h"

#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(ClientTagTest, StoredNamesMatchExactly) {
    EXPECT_EQ(clientTagFromString(QStringLiteral("vip")), ClientTag::vip);
    EXPECT_EQ(clientTagFromString(QStringLiteral("newClient")), ClientTag::newClient);
    EXPECT_EQ(clientTagFromString(QStringLiteral("VIP")), std::nullopt);
    EXPECT_EQ(clientTagFromString(QStringLiteral("NewClient")), std::nullopt);
    EXPECT_EQ(clientTagFromString(std::nullopt), std::nullopt);
    for (ClientTag tag : kClientTags) EXPECT_EQ(clientTagFromString(clientTagName(tag)), tag);
}

TEST(ClientTagTest, SomeLabelsReadTheSameInEveryLanguage) {
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt"));
    EXPECT_EQ(getLocalizedTagLabel(pt, ClientTag::vip), u"VIP");
    EXPECT_EQ(getLocalizedTagLabel(pt, ClientTag::designer), u"Designer");
    EXPECT_EQ(getLocalizedTagLabel(pt, ClientTag::newClient), pt.newLabel());
    EXPECT_NE(getLocalizedTagLabel(pt, ClientTag::residential), u"Residential");
}

}  // namespace
}  // namespace hm
