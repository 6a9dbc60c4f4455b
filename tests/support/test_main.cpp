// Shared main of every test executable: one QApplication (offscreen unless a test run sets another
// platform), then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Browser views start a separate engine process; tests use their plain fallbacks unless a run asks.
    if (qEnvironmentVariableIsEmpty("HM_WEBVIEW")) qputenv("HM_WEBVIEW", "off");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("HollowmereTests"));
    QApplication::setApplicationName(QStringLiteral("hollowmere-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
