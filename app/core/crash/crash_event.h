#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hm {

struct CrashFrame {
    QString fileName;
    QString absolutePath;
    QString function;
    bool inApp = false;
};

struct CrashException {
    QString type;
    QString value;
    std::vector<CrashFrame> frames;
};

// One crash report as the filter and the sender see it. Missing parts stay empty.
struct CrashEvent {
    std::vector<CrashException> exceptions;
    QString message;
    QString transaction;
    QString platform = QStringLiteral("native");
    QString level = QStringLiteral("error");
    QStringList breadcrumbs;
    std::optional<QString> lifecycleState;              // the UI framework context's "current_lifecycle_state"
    std::optional<bool> inForeground;                   // the app context's "in_foreground"
    std::optional<QMap<QString, QString>> frameworkError;  // "library", "context", "information"
    QDateTime timestamp;
};

}  // namespace hm
