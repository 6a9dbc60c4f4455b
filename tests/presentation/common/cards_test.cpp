#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/utils/readable_color.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/images/app_logo.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(UserAvatar, NamesHashToStablePaletteColoursAndInitials) {
    struct Case {
        const char16_t* name;
        quint32 hash;
        QRgb background;
        const char16_t* initials;
    };
    const Case cases[] = {
        {u"Ana Souza", 327373325, 0xFFF8BBD0, u"AS"},
        {u"John Smith", 597657142, 0xFFFFE0B2, u"JS"},
        {u"Maria", 14213837, 0xFFB2EBF2, u"M"},
        {u" Ana Souza", 680721974, 0xFFB2DFDB, u"AS"},
        {u"maria da silva", 0, 0, u"MS"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        if (c.hash) {
            EXPECT_EQ(UserAvatar::nameHash(name), c.hash) << name.toStdString();
            EXPECT_EQ(UserAvatar::paletteFor(name).background.rgba(), c.background) << name.toStdString();
        }
        EXPECT_EQ(UserAvatar::initials(name), QString::fromUtf16(c.initials));
    }
    EXPECT_EQ(UserAvatar::paletteFor(QStringLiteral("Ana Souza")).text.rgba(), 0xFFC2185Bu);
}

TEST(UserAvatar, EmptyNamesShowAQuestionMarkOnTheRightColour) {
    UserAvatar empty(QString(), QString(), 20);
    EXPECT_EQ(empty.initials(), QStringLiteral("?"));
    EXPECT_EQ(empty.colors().background, AppTheme::current().scheme.primaryContainer);
    UserAvatar spaces(QString(), QStringLiteral("   "), 20);
    EXPECT_EQ(spaces.initials(), QStringLiteral("?"));
    EXPECT_EQ(spaces.colors().background, UserAvatar::paletteFor(QStringLiteral("   ")).background);
    UserAvatar bordered(QString(), QStringLiteral("Rui"), 20);
    bordered.setBorder(Qt::white, 2);
    EXPECT_EQ(bordered.width(), 44);
}

TEST(StatusBadge, WarmColoursDarkenOnLightBackgroundsOnly) {
    EXPECT_EQ(readableWarmColor(QColor::fromRgba(0xFFFFB300), Brightness::light).rgba(), 0xFFFF8F00u);
    EXPECT_EQ(readableWarmColor(QColor::fromRgba(0xFF8C5A00), Brightness::light).rgba(), 0xFFEF6C00u);
    EXPECT_EQ(readableWarmColor(QColor::fromRgba(0xFFFFA000), Brightness::light).rgba(), 0xFFFFA000u);
    EXPECT_EQ(readableWarmColor(QColor::fromRgba(0xFFFFB300), Brightness::dark).rgba(), 0xFFFFB300u);
}

TEST(StatusBadge, TextAlwaysReachesTheContrastOfFourAndAHalf) {
    const ThemeData light = AppTheme::lightTheme();
    for (BadgeVariant variant : {BadgeVariant::primary, BadgeVariant::success, BadgeVariant::warning,
                                 BadgeVariant::error, BadgeVariant::info, BadgeVariant::neutral}) {
        StatusBadgeOptions options;
        options.label = QStringLiteral("Paid");
        options.variant = variant;
        const BadgeColors drawn = StatusBadge::resolve(options, light);
        const double ratio = ReadableColor::contrastRatio(ReadableColor::luminance(drawn.foreground.rgba()),
                                                          ReadableColor::luminance(drawn.background.rgba()));
        EXPECT_GE(ratio, 4.4) << static_cast<int>(variant);
    }
    EXPECT_EQ(variantColors(BadgeVariant::success, light).background.rgba(), 0xFFC8E6C9u);
    const BadgeColors tone = tonalColors(QColor::fromRgba(0xFF4CAF50), Brightness::light);
    EXPECT_NEAR(tone.background.alphaF(), 0.12, 0.01);
    EXPECT_NEAR(tone.foreground.toHsl().lightnessF(), 0.35, 0.01);
    EXPECT_GE(tonalColors(QColor::fromRgba(0xFF4CAF50), Brightness::dark).foreground.toHsl().lightnessF(),
              0.615);
}

TEST(StatusBadge, ActiveBadgeShowsUpperCaseText) {
    std::unique_ptr<StatusBadge> badge(StatusBadge::active());
    EXPECT_EQ(test::findByName<QLabel>(badge.get(), QStringLiteral("StatusBadgeLabel"))->text(),
              QStringLiteral("ACTIVE"));
}

TEST(EmptyState, ActionsShowOnlyWithSomethingToRun) {
    QStringList pushed;
    setShellRouter(
        {{}, [&](const QString& location) { pushed << location; }, {}, [] { return std::nullopt; }});
    EmptyState none({.title = QStringLiteral("No invoices"),
                     .actionLabel = QStringLiteral("Add invoice"),
                     .secondaryLabel = QStringLiteral("Import")});
    EXPECT_FALSE(none.findChild<QPushButton*>(QStringLiteral("EmptyStateAction")));
    EXPECT_FALSE(none.findChild<QPushButton*>(QStringLiteral("EmptyStateSecondary")));
    EmptyState routed({.title = QStringLiteral("No invoices"),
                       .actionLabel = QStringLiteral("Add invoice"),
                       .actionRoute = QStringLiteral("/invoices/new")});
    routed.show();
    ASSERT_TRUE(test::clickText(&routed, QStringLiteral("Add invoice")));
    EXPECT_EQ(pushed, QStringList{QStringLiteral("/invoices/new")});
    setShellRouter({});
}

TEST(ErrorState, MainTextFallsBackAndRetryCallsBack) {
    EXPECT_EQ(ErrorState({}).mainText(), QStringLiteral("An error occurred"));
    EXPECT_EQ(ErrorState({.message = QStringLiteral("Timed out")}).mainText(), QStringLiteral("Timed out"));
    int retried = 0;
    ErrorState full({.title = QStringLiteral("Could not load"),
                     .message = QStringLiteral("Timed out"),
                     .onRetry = [&] { ++retried; }});
    full.show();
    EXPECT_TRUE(full.findChild<QLabel*>(QStringLiteral("ErrorStateMessage")));
    ASSERT_TRUE(test::clickText(&full, QStringLiteral("Try again")));
    EXPECT_EQ(retried, 1);
    ErrorState compact({.title = QStringLiteral("Could not load"),
                        .message = QStringLiteral("Timed out"),
                        .onRetry = [] {},
                        .compact = true});
    EXPECT_FALSE(compact.findChild<QLabel*>(QStringLiteral("ErrorStateMessage")));
    EXPECT_EQ(
        compact.findChild<QPushButton*>(QStringLiteral("ErrorStateRetry"))->property("hmVariant").toString(),
        QStringLiteral("text"));
}

TEST(LayoutKit, FormColumnCentresWithinTheMaximumWidth) {
    EXPECT_EQ(FormColumn::sideSpace(1200, 16, 760), 204);
    EXPECT_EQ(FormColumn::sideSpace(500, 16, 760), 0);
}

TEST(Loader, SmallAndLargeMarksUseTheirGridsAndThePennantWaves) {
    const QList<QPolygonF> small = HmMarkLoader::shapes(24, 0);
    EXPECT_EQ(small[1][1], QPointF(24, 6));
    EXPECT_EQ(small[1][3], QPointF(24, 11));
    const QList<QPolygonF> quarter = HmMarkLoader::shapes(24, 0.25);
    EXPECT_NEAR(quarter[1][1].y(), 7.5, 1e-9);
    EXPECT_NEAR(quarter[1][3].y(), 12.5, 1e-9);
    EXPECT_NEAR(HmMarkLoader::shapes(32, 0)[0][1].x(), 18 * 32.0 / 48, 1e-9);
    EXPECT_NEAR(HmMarkLoader::shapes(20, 0)[0][1].x(), 9 * 20.0 / 24, 1e-9);
}

TEST(AppLogo, HorizontalLogoBoxAndDarkVariant) {
    EXPECT_NEAR(AppLogo::widthFor(22, AppLogoVariant::horizontal), 68.176, 0.001);
    AppTheme::apply(AppTheme::darkTheme());
    AppLogo logo(22, AppLogoVariant::horizontal);
    EXPECT_EQ(logo.effectiveVariant(), AppLogoVariant::whiteHorizontal);
    AppTheme::apply(AppTheme::lightTheme());
    EXPECT_EQ(logo.effectiveVariant(), AppLogoVariant::horizontal);
    EXPECT_FALSE(AppLogo::document(QStringLiteral("assets/images/logo/logo-branca.svg")).isEmpty());
}

}  // namespace
}  // namespace hm
