#include "core/crash/noise_filter.h"

#include <algorithm>
#include <array>

#include "core/crash/sentry_event_throttle.h"

namespace hm {
namespace {

const std::array<QString, 13>& noisePhrases() {
    static const std::array<QString, 13> phrases = {
        QStringLiteral("messaging/unsupported-browser"),
        QStringLiteral("window.webkit.messagehandlers"),
        QStringLiteral("lateinitializationerror: field '' has not been initialized"),
        QStringLiteral("unauthenticated"),
        QStringLiteral("the process cannot access the file because it is being used"),
        QStringLiteral("because another process has locked a portion of the file"),
        QStringLiteral("unable to load asset: \"notices\""),
        QStringLiteral("script error"),
        QStringLiteral("widget is about to or has been unmounted is unsafe"),
        QStringLiteral("no display matching display id"),
        QStringLiteral("camera_access_denied"),
        QStringLiteral("photo_access_denied"),
        QStringLiteral("the user did not allow camera access"),
    };
    return phrases;
}

bool containsNoisePhrase(const QString& lowerText) {
    const auto& phrases = noisePhrases();
    return std::any_of(phrases.begin(), phrases.end(), [&](const QString& p) { return lowerText.contains(p); });
}

bool containsAny(const QString& text, std::initializer_list<const char*> needles) {
    return std::any_of(needles.begin(), needles.end(), [&](const char* n) { return text.contains(QLatin1String(n)); });
}

QString frameText(const CrashException& exception) {
    QStringList parts;
    for (const CrashFrame& frame : exception.frames) {
        parts << frame.fileName + QLatin1Char(' ') + frame.absolutePath + QLatin1Char(' ') + frame.function;
    }
    return parts.join(QLatin1Char(' ')).toLower();
}

bool isExceptionNoise(const CrashException& exception, const CrashEvent& event, const NoiseFilterSources& sources) {
    const QString exceptionText = (exception.type + QLatin1Char(' ') + exception.value).toLower();
    const QString value = exception.value.toLower();
    const QString frames = frameText(exception);
    const bool anyInApp =
        std::any_of(exception.frames.begin(), exception.frames.end(), [](const CrashFrame& f) { return f.inApp; });
    const bool twoOrMoreFrames = exception.frames.size() >= 2;
    const QString bundle = sources.webBundleScript.toLower();

    if (containsNoisePhrase(exceptionText)) return true;
    if (value.contains(QLatin1String("instance of 'minified:"))) {
        for (const CrashFrame& frame : exception.frames) {
            const bool inBundle = frame.fileName.contains(sources.webBundleScript) ||
                                  frame.absolutePath.contains(sources.webBundleScript);
            if (inBundle && frame.function.contains(QLatin1String("Object.Q"))) return true;
        }
    }
    if (containsAny(frames, {"gsi/client", "gsi_login", "sign_in_button"})) return true;
    if (value.contains(QLatin1String("future already completed")) && frames.contains(bundle)) return true;
    if (value.contains(QLatin1String("copyflexiblecolorarray"))) return true;
    if (value.contains(QLatin1String("ref")) && value.contains(QLatin1String("widget is about to or has been unmounted"))) {
        return true;
    }
    if (value.contains(QLatin1String("multiple_request")) && value.contains(QLatin1String("cancelled by a second request"))) {
        return true;
    }
    if (value.contains(QLatin1String("illegal invocation"))) return true;
    if (value.contains(sources.render.assertionText) && frames.contains(sources.heroTransitionFile.toLower())) return true;
    if (isInactiveFrameworkRenderBoxNoise(value, frames, anyInApp, twoOrMoreFrames, event.inForeground,
                                          event.lifecycleState, sources.render)) {
        return true;
    }
    if (isOpaqueMinifiedRenderBoxNoise(event.breadcrumbs, exception.type, exception.value, event.frameworkError, frames,
                                       sources.render)) {
        return true;
    }
    if (frames.contains(QLatin1String("canvaskit")) &&
        containsAny(value, {"memory access out of bounds", "table index is out of bounds", "null function", "aborted()"})) {
        return true;
    }
    if (value.contains(QLatin1String("null check operator")) && twoOrMoreFrames && !anyInApp &&
        (frames.contains(QLatin1String("_engine/engine/")) || frames.contains(sources.layerSourceFile.toLower()))) {
        return true;
    }
    return false;
}

}  // namespace

std::optional<CrashEvent> dropEnvironmentNoise(CrashEvent event, SentryEventThrottle& throttle, const QDateTime& now,
                                               const NoiseFilterSources& sources) {
    for (const CrashException& exception : event.exceptions) {
        if (isExceptionNoise(exception, event, sources)) return std::nullopt;
    }
    const QString messageText = event.message.isEmpty() ? QString() : event.message + QLatin1Char(' ');
    if (!messageText.trimmed().isEmpty() && containsNoisePhrase(messageText.toLower())) return std::nullopt;

    const QString eventText = (messageText + QLatin1Char(' ') + event.transaction).toLower();
    if (event.platform == QLatin1String("javascript") && eventText.contains(QLatin1String("future already completed")) &&
        (eventText.contains(sources.entryFileName.toLower()) || eventText.contains(QLatin1String("object.q")) ||
         eventText.contains(QLatin1String("gsi")))) {
        return std::nullopt;
    }

    const QString keyText = event.exceptions.empty()
                                ? eventText
                                : event.exceptions.front().type + QLatin1Char(' ') + event.exceptions.front().value;
    if (!throttle.shouldSend(sentryThrottleSignature(keyText), now)) return std::nullopt;
    return event;
}

}  // namespace hm
