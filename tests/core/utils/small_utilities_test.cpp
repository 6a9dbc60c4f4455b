#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTask>

#include "core/utils/app_info.h"
#include "core/utils/detail_layout.h"
#include "core/utils/icon_names.h"
#include "core/utils/validators.h"
#include "english_core_texts.h"

namespace hm {
namespace {

TEST(IconNames, StoredNamesMapToGlyphsAndUnknownOnesToTheWrench) {
    EXPECT_EQ(IconNames::codepointFor(std::nullopt), IconNames::kBuildCodepoint);
    EXPECT_EQ(IconNames::codepointFor(QString()), IconNames::kBuildCodepoint);
    EXPECT_EQ(IconNames::codepointFor(QStringLiteral("rocket")), IconNames::kBuildCodepoint);
    EXPECT_EQ(IconNames::codepointFor(QStringLiteral("construction")), 0xea3c);
    EXPECT_EQ(IconNames::codepointFor(QStringLiteral("door_front")), 0xeffd);
    ASSERT_GE(IconNames::all().size(), 66);
    EXPECT_EQ(QString::fromUtf16(IconNames::all()[0].name), QStringLiteral("construction"));
    EXPECT_EQ(QString::fromUtf16(IconNames::all()[65].name), QStringLiteral("payments"));
}

TEST(Validators, EmailFieldRules) {
    const test::EnglishCoreTexts texts;
    const auto required = Validators::email(texts);
    const auto optional = Validators::email(texts, false);
    const std::optional<QString> invalid = texts.pleaseEnterValidEmail();
    const struct {
        std::optional<QString> text;
        std::optional<QString> requiredAnswer;
        std::optional<QString> optionalAnswer;
    } cases[] = {
        {QStringLiteral("o'neil+jobs@mail.example.co"), std::nullopt, std::nullopt},
        {QStringLiteral("ana@example.br"), std::nullopt, std::nullopt},
        {QStringLiteral("ana@example.c"), invalid, invalid},
        {QStringLiteral("joão@example.com"), invalid, invalid},
        {QStringLiteral("ana@example.com "), invalid, invalid},
        {QStringLiteral("ana@@example.com"), invalid, invalid},
        {QStringLiteral("ana@example.com\n"), invalid, invalid},
        {QString(), texts.pleaseEnterEmail(), std::nullopt},
        {std::nullopt, texts.pleaseEnterEmail(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(required(c.text), c.requiredAnswer) << c.text.value_or("<none>").toStdString();
        EXPECT_EQ(optional(c.text), c.optionalAnswer) << c.text.value_or("<none>").toStdString();
    }
}

TEST(DetailLayout, UserChoiceThenCompanySetting) {
    const DetailLayoutCompanySettings clientOnly{QStringLiteral("rows"), {QStringLiteral("client")}};
    const DetailLayoutCompanySettings everywhere{QStringLiteral("rows"), {}};
    const DetailLayoutCompanySettings columns{QStringLiteral("columns"), {}};
    const struct {
        std::optional<QString> user;
        std::optional<DetailLayoutCompanySettings> company;
        DetailScreen screen;
        bool rows;
    } cases[] = {
        {QStringLiteral("columns"), everywhere, DetailScreen::client, false},
        {QStringLiteral("rows"), columns, DetailScreen::project, true},
        {QStringLiteral("auto"), clientOnly, DetailScreen::client, true},
        {QStringLiteral("auto"), clientOnly, DetailScreen::project, false},
        {QStringLiteral("auto"), everywhere, DetailScreen::account, true},
        {std::nullopt, everywhere, DetailScreen::activity, true},
        {QStringLiteral("auto"), columns, DetailScreen::client, false},
        {QStringLiteral("auto"), std::nullopt, DetailScreen::client, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detailRowsLayoutDecision(c.user, c.company, c.screen), c.rows)
            << c.user.value_or("<loading>").toStdString() << " " << detailScreenName(c.screen).toStdString();
    }
}

TEST(AppInfo, EmptyUntilLoaded) {
    AppInfo::resetForTesting();
    EXPECT_EQ(AppInfo::fullVersion(), QString());
    EXPECT_TRUE(AppInfo::device().isEmpty());
    QCoro::waitFor(AppInfo::load());
    EXPECT_EQ(AppInfo::version(), QStringLiteral(HM_VERSION));
    EXPECT_TRUE(AppInfo::fullVersion().startsWith(AppInfo::version()));
    EXPECT_EQ(AppInfo::device().value(QStringLiteral("os")), QStringLiteral("windows"));
}

}  // namespace
}  // namespace hm
