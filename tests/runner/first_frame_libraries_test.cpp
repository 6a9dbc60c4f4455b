#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The shared libraries mapped into a running process, by file name.
QSet<QString> mappedLibraries(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QSet<QString> names;
    if (!maps.open(QIODevice::ReadOnly)) return names;
    static const QRegularExpression library(QStringLiteral("/([^/\\s]+\\.so[.0-9]*)$"));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = library.match(QString::fromLocal8Bit(line.trimmed()));
        if (match.hasMatch()) names.insert(match.captured(1));
    }
    return names;
}

QStringList heavyAmong(const QSet<QString>& libraries) {
    static const char* const kHeavy[] = {"libQt6WebEngine", "libQt6Multimedia", "libQt6Pdf",
                                         "libQt6Quick",     "libQt6Qml",        "libpulse",
                                         "web_module.so",   "media_module.so",  "pdf_module.so"};
    QStringList found;
    for (const QString& name : libraries)
        for (const char* heavy : kHeavy)
            if (name.startsWith(QLatin1String(heavy))) found << name;
    return found;
}

// The program as a user starts it: its first frame, and the start-up that follows, need none of the web
// engine, media or PDF libraries; they are loaded only when a view first asks for them.
TEST(FirstFrameLibraries, TheProgramStartsWithoutTheHeavyModules) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "reads /proc";
#endif
    const QString bin = qEnvironmentVariable("HM_BIN_DIR");
    ASSERT_FALSE(bin.isEmpty());
    QTemporaryDir appSupport;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HM_STARTUP_TIMING", "1");
    environment.insert("HM_APP_SUPPORT_DIR", appSupport.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(bin + "/hollowmere_app", {});
    ASSERT_TRUE(process.waitForStarted(10000));
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    while (!output.contains("First frame") && clock.elapsed() < 30000 && process.state() == QProcess::Running)
        if (process.waitForReadyRead(100)) output += process.readAll();
    ASSERT_TRUE(output.contains("First frame")) << output.toStdString();

    const QSet<QString> atFirstFrame = mappedLibraries(process.processId());
    EXPECT_TRUE(atFirstFrame.contains("app.so")) << "the application library is loaded by its first frame";
    EXPECT_TRUE(heavyAmong(atFirstFrame).isEmpty()) << heavyAmong(atFirstFrame).join(", ").toStdString();

    // The start-up sequence (stores, session, the first screen) runs after the first frame.
    const qint64 settleUntil = clock.elapsed() + 1500;
    while (clock.elapsed() < settleUntil && process.state() == QProcess::Running)
        process.waitForReadyRead(100);
    ASSERT_EQ(process.state(), QProcess::Running) << (output + process.readAll()).toStdString();
    const QSet<QString> afterStart = mappedLibraries(process.processId());
    EXPECT_TRUE(heavyAmong(afterStart).isEmpty()) << heavyAmong(afterStart).join(", ").toStdString();
    process.kill();
    process.waitForFinished(5000);
}

}  // namespace
