#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include "l10n/app_localizations.h"
#include "presentation/common/camera/camera_page_server.h"
#include "presentation/common/camera/desktop_camera_capture_screen.h"

namespace hm {
namespace {

QByteArray fetch(quint16 port, const QByteArray& request) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000)) return {};
    socket.write(request);
    QByteArray answer;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    return answer + socket.readAll();
}

TEST(DesktopCameraCaptureTest, EachServerServesOnlyThePageOnItsOwnLoopbackPort) {
    CameraPageServer first;
    CameraPageServer second;
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    EXPECT_NE(first.port(), second.port());
    EXPECT_EQ(first.origin(), QStringLiteral("http://127.0.0.1:") + QString::number(first.port()));

    for (const QByteArray& request : {QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n"),
                                     QByteArray("POST /../../etc/passwd HTTP/1.1\r\n\r\n")}) {
        const QByteArray answer = fetch(first.port(), request);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK")) << answer.left(40).constData();
        EXPECT_TRUE(answer.contains("Content-Type: text/html; charset=utf-8"));
        EXPECT_TRUE(answer.endsWith(CameraPageServer::page()));
    }
}

class CameraScreenTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    void TearDown() override { AppLocalizations::clearCurrent(); }
};

TEST_F(CameraScreenTest, BridgeMessagesDriveTheScreen) {
    DesktopCameraCaptureScreen screen;
    const struct {
        const char* message;
        bool loading;
    } ignored[] = {{"not json", true},
                   {R"(["PhotoCaptured"])", true},
                   {R"({"data":"x"})", true},
                   {R"({"channel":"Other","data":"x"})", true},
                   {R"({"channel":"PhotoCaptured","data":5})", true}};
    for (const auto& row : ignored) {
        screen.onMessage(QString::fromLatin1(row.message));
        EXPECT_EQ(screen.isLoading(), row.loading) << row.message;
        EXPECT_FALSE(screen.photo().has_value()) << row.message;
    }
    screen.onMessage(QStringLiteral(R"({"channel":"CameraError","data":"Permission denied"})"));
    EXPECT_FALSE(screen.isLoading());

    screen.onMessage(QStringLiteral(R"({"channel":"PhotoCaptured","data":"@@not base64@@"})"));
    EXPECT_FALSE(screen.photo().has_value());
    screen.onMessage(QStringLiteral(R"({"channel":"PhotoCaptured","data":")") +
                     QString::fromLatin1(QByteArray("\xFF\xD8\xFF\xE0jpeg").toBase64()) +
                     QStringLiteral("\"}"));
    ASSERT_TRUE(screen.photo().has_value());
    EXPECT_EQ(*screen.photo(), QByteArray("\xFF\xD8\xFF\xE0jpeg"));
}

TEST_F(CameraScreenTest, WithoutTheEmbeddedBrowserTheScreenDoesNotStart) {
    DesktopCameraCaptureScreen screen;
    EXPECT_FALSE(screen.start());  // tests run with the browser off
}

}  // namespace
}  // namespace hm
