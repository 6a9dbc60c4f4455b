#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace hm {

// The texts by which the UI toolkit's "not laid out" assertion and its origin show in a crash report.
// They follow the toolkit and the build; tests may pass their own.
struct RenderNoiseSources {
    QString assertionText = QStringLiteral("renderbox was not laid out");
    QString renderingLibraryPath = QStringLiteral("/qtbase/src/widgets/kernel/");
    QString entryScriptName = QStringLiteral("app_main.");
    QString ownCodePrefix = QStringLiteral("/app/presentation/");
};

// The assertion reported with a bare integer as the exception (how an optimised build reports it).
bool isOpaqueMinifiedRenderBoxNoise(const QStringList& breadcrumbMessages, const std::optional<QString>& exceptionType,
                                    const std::optional<QString>& exceptionValue,
                                    const std::optional<QMap<QString, QString>>& errorDetails,
                                    const QString& stackText, const RenderNoiseSources& sources = {});

// The assertion raised while the window is shown but inactive, from toolkit code only.
bool isInactiveFrameworkRenderBoxNoise(const QString& exceptionValue, const QString& stackText, bool hasAppFrame,
                                       bool hasFrames, std::optional<bool> inForeground,
                                       const std::optional<QString>& lifecycleState,
                                       const RenderNoiseSources& sources = {});

}  // namespace hm
