#include "presentation/theme/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStyle>
#include <algorithm>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/theme_style_sheet.h"

// Resources of a static library are registered by hand: the linker may drop their initialiser otherwise.
static void initThemeAssets() {
    Q_INIT_RESOURCE(theme_assets);
}

namespace hm {
namespace {

ThemeData& currentTheme() {
    static ThemeData theme = AppTheme::lightTheme();
    return theme;
}

ColorScheme schemeFor(const HmColors& t, Brightness brightness) {
    const bool dark = brightness == Brightness::dark;
    const QColor nearBlack = QColor::fromRgba(HmFixed::kNearBlack);
    const QColor white = QColor::fromRgba(HmFixed::kWhite);
    ColorScheme s;
    s.brightness = brightness;
    s.primary = t[u"primary"];
    s.onPrimary = t[u"on-primary"];
    s.secondary = t[u"signal"];
    s.onSecondary = t[u"on-signal"];
    s.error = t[u"danger"];
    s.onError = dark ? nearBlack : white;
    s.surface = t[u"surface"];
    s.onSurface = t[u"ink"];
    s.primaryContainer = t[u"signal-soft"];
    s.onPrimaryContainer = t[u"ink"];
    s.secondaryContainer = t[u"surface-2"];
    s.onSecondaryContainer = t[u"ink"];
    s.tertiary = t[u"info"];
    s.onTertiary = dark ? nearBlack : white;
    s.tertiaryContainer = t[u"info-soft"];
    s.onTertiaryContainer = t[u"ink"];
    s.errorContainer = t[u"danger-soft"];
    s.onErrorContainer = t[u"ink"];
    s.surfaceDim = t[u"surface-2"];
    s.surfaceBright = t[u"surface"];
    s.surfaceContainerLowest = t[u"surface"];
    s.surfaceContainerLow = t[u"ground"];
    s.surfaceContainer = t[u"ground"];
    s.surfaceContainerHigh = t[u"surface-2"];
    s.surfaceContainerHighest = t[u"surface-2"];
    s.onSurfaceVariant = t[u"muted"];
    s.outline = t[u"muted"];
    s.outlineVariant = t[u"line"];
    s.shadow = nearBlack;
    s.scrim = nearBlack;
    s.inverseSurface = dark ? white : nearBlack;
    s.onInverseSurface = dark ? nearBlack : white;
    s.inversePrimary = t[u"signal"];
    s.surfaceTint = Qt::transparent;
    return s;
}

QPalette paletteFor(const HmColors& t, const ColorScheme& s) {
    QPalette p;
    p.setColor(QPalette::Window, t[u"ground"]);
    p.setColor(QPalette::WindowText, t[u"ink"]);
    p.setColor(QPalette::Base, t[u"surface"]);
    p.setColor(QPalette::AlternateBase, t[u"surface-2"]);
    p.setColor(QPalette::Text, t[u"ink"]);
    p.setColor(QPalette::PlaceholderText, t[u"muted"]);
    p.setColor(QPalette::Button, t[u"surface"]);
    p.setColor(QPalette::ButtonText, t[u"ink"]);
    p.setColor(QPalette::BrightText, t[u"on-primary"]);
    p.setColor(QPalette::Highlight, AppColors::withAlpha(t[u"signal"], 0.28));
    p.setColor(QPalette::HighlightedText, t[u"ink"]);
    p.setColor(QPalette::Link, t[u"signal"]);
    p.setColor(QPalette::ToolTipBase, s.inverseSurface);
    p.setColor(QPalette::ToolTipText, s.onInverseSurface);
    p.setColor(QPalette::Mid, t[u"line"]);
    p.setColor(QPalette::Dark, t[u"muted"]);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, t[u"muted"]);
    return p;
}

}  // namespace

ThemeData AppTheme::build(Brightness brightness, double paddingScale, double radiusScale) {
    const HmColors& tokens = brightness == Brightness::dark ? HmColors::dark() : HmColors::light();
    ThemeData theme;
    theme.brightness = brightness;
    theme.scheme = schemeFor(tokens, brightness);
    theme.radius = RadiusScaleTheme{radiusScale};
    theme.paddingScale = paddingScale;
    theme.chrome =
        brightness == Brightness::dark ? tokens[u"surface"] : QColor::fromRgba(HmFixed::kNearBlack);
    theme.scaffoldBackground = tokens[u"ground"];
    theme.focusOverlay = AppColors::withAlpha(tokens[u"signal"], 0.16);
    theme.hoverOverlay = AppColors::withAlpha(tokens[u"ink"], 0.04);
    theme.palette = paletteFor(tokens, theme.scheme);
    theme.styleSheet = buildStyleSheet(theme);
    return theme;
}

ThemeData AppTheme::lightTheme(double paddingScale, double radiusScale) {
    return build(Brightness::light, paddingScale, radiusScale);
}

ThemeData AppTheme::darkTheme(double paddingScale, double radiusScale) {
    return build(Brightness::dark, paddingScale, radiusScale);
}

DialogConstraints AppTheme::dialogConstraintsFor(double width) {
    return DialogConstraints{400, std::clamp(0.7 * width, 560.0, 1120.0)};
}

void AppTheme::apply(const ThemeData& theme) {
    static const bool assets = (initThemeAssets(), true);
    Q_UNUSED(assets);
    currentTheme() = theme;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    QFont font = QApplication::font();
    font.setFamilies({fontFamily(), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(font);
    QApplication::setPalette(theme.palette);
    app->setStyleSheet(theme.styleSheet);
}

const ThemeData& AppTheme::current() {
    return currentTheme();
}

QString AppTheme::fontFamily() {
    // The Overpass files ship beside the program (assets/fonts); without them Qt falls back to the system's
    // sans-serif face, so the name stays the one the design asks for.
    static const QString family = [] {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets/fonts");
        QString found;
        for (const QString& name : QDir(dir).entryList({QStringLiteral("Overpass*")}, QDir::Files)) {
            const int id = QFontDatabase::addApplicationFont(dir + QLatin1Char('/') + name);
            if (id >= 0 && found.isEmpty()) found = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return found.isEmpty() ? QStringLiteral("Overpass") : found;
    }();
    return family;
}

}  // namespace hm
