#include "core/crash/render_box_noise.h"

namespace hm {
namespace {

bool isOpaqueNumeric(const QString& value) {
    const QString trimmed = value.trimmed().toLower();
    if (trimmed.isEmpty()) return false;
    bool ok = false;
    trimmed.toLongLong(&ok);
    return ok;
}

QString detail(const QMap<QString, QString>& details, const char* key) {
    return details.value(QString::fromLatin1(key)).toLower();
}

}  // namespace

bool isOpaqueMinifiedRenderBoxNoise(const QStringList& breadcrumbMessages, const std::optional<QString>& exceptionType,
                                    const std::optional<QString>& exceptionValue,
                                    const std::optional<QMap<QString, QString>>& errorDetails,
                                    const QString& stackText, const RenderNoiseSources& sources) {
    if (exceptionType.value_or(QString()).toLower() != QLatin1String("int")) return false;
    if (!isOpaqueNumeric(exceptionValue.value_or(QString())) || !errorDetails) return false;

    const QString library = detail(*errorDetails, "library");
    const QString context = detail(*errorDetails, "context");
    const QString information = detail(*errorDetails, "information");
    const QString& assertion = sources.assertionText;

    const bool layoutOrPaint = library.contains(QLatin1String("rendering")) ||
                               context.contains(QLatin1String("performlayout")) ||
                               context.contains(QLatin1String("paint")) || information.contains(assertion) ||
                               context.contains(assertion);
    if (!layoutOrPaint) return false;

    bool evidence = information.contains(assertion) || context.contains(assertion);
    for (const QString& message : breadcrumbMessages) evidence = evidence || message.toLower().contains(assertion);
    if (!evidence && information.contains(QLatin1String("instance of 'minified:"))) {
        evidence = library.contains(QLatin1String("rendering")) ||
                   context.contains(QLatin1String("thrown during performlayout")) ||
                   context.contains(QLatin1String("thrown during paint"));
    }
    if (!evidence) return false;
    return !stackText.toLower().contains(sources.ownCodePrefix.toLower());
}

bool isInactiveFrameworkRenderBoxNoise(const QString& exceptionValue, const QString& stackText, bool hasAppFrame,
                                       bool hasFrames, std::optional<bool> inForeground,
                                       const std::optional<QString>& lifecycleState,
                                       const RenderNoiseSources& sources) {
    if (!exceptionValue.toLower().contains(sources.assertionText)) return false;
    if (!hasFrames || hasAppFrame) return false;
    const QString stack = stackText.toLower();
    if (!stack.contains(sources.renderingLibraryPath.toLower()) && !stack.contains(sources.entryScriptName.toLower())) {
        return false;
    }
    if (lifecycleState.value_or(QString()).toLower() != QLatin1String("inactive")) return false;
    return inForeground.has_value() && !*inForeground;
}

}  // namespace hm
