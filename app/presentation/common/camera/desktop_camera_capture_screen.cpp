#include "presentation/common/camera/desktop_camera_capture_screen.h"

#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "core/log/debug_console.h"
#include "presentation/common/camera/camera_page_server.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/web_view_support.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

// The object the page's bridge posts to through the browser's channel.
class CameraBridge : public QObject {
    Q_OBJECT
public:
    explicit CameraBridge(DesktopCameraCaptureScreen* screen) : QObject(screen), screen_(screen) {}
    Q_INVOKABLE void post(const QString& message) { screen_->onMessage(message); }

private:
    DesktopCameraCaptureScreen* screen_;
};

// The camera page may use the camera and nothing else, and may never leave its own address.
class CameraWebPage : public QWebEnginePage {
public:
    CameraWebPage(QString origin, QWebEngineProfile* profile, QObject* parent)
        : QWebEnginePage(profile, parent), origin_(std::move(origin)) {
        setBackgroundColor(QColor(Qt::black));
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& securityOrigin, Feature feature) {
                    const bool granted = feature == MediaVideoCapture && sameOrigin(securityOrigin);
                    setFeaturePermission(securityOrigin, feature,
                                         granted ? PermissionGrantedByUser : PermissionDeniedByUser);
                });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return sameOrigin(url); }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    bool sameOrigin(const QUrl& url) const {
        return url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1") &&
               QStringLiteral("http://127.0.0.1:") + QString::number(url.port()) == origin_;
    }
    QString origin_;
};

// Defines the page's three bridge objects before any of its own script runs.
QString bridgeScript() {
    QFile channelJs(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    channelJs.open(QIODevice::ReadOnly);
    return QString::fromUtf8(channelJs.readAll()) + QStringLiteral(R"JS(
(function(){
  var queue = [], bridge = null;
  function send(name, m){ var text = JSON.stringify({channel: name, data: m});
    if (bridge) bridge.post(text); else queue.push(text); }
  ['PhotoCaptured','CameraReady','CameraError'].forEach(function(name){
    window[name] = { postMessage: function(m){ send(name, m); } };
  });
  new QWebChannel(qt.webChannelTransport, function(channel){
    bridge = channel.objects.bridge; queue.forEach(function(t){ bridge.post(t); }); queue = [];
  });
})();
)JS");
}

}  // namespace

DesktopCameraCaptureScreen::DesktopCameraCaptureScreen(QWidget* parent)
    : QDialog(parent), stack_(new QStackedLayout), startingPage_(new QWidget(this)) {
    setObjectName(QStringLiteral("cameraCapture"));
    setStyleSheet(QStringLiteral("#cameraCapture { background: black; }"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 16, 8);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("cameraClose"));
    close->setAutoRaise(true);
    close->setIcon(glyphIcon(Glyph::close, 24, Qt::white));
    close->setIconSize(QSize(24, 24));
    connect(close, &QToolButton::clicked, this, [this] {
        stopCamera();
        reject();
    });
    bar->addWidget(close);
    auto* title = new QLabel(uiTexts().takePhoto(), this);
    styleLabel(title, TextRole::titleLarge, Qt::white);
    bar->addWidget(title);
    bar->addStretch();
    column->addLayout(bar);
    auto* starting = new QVBoxLayout(startingPage_);
    starting->addWidget(new AppLoader(40, Qt::white), 0, Qt::AlignCenter);
    stack_->addWidget(startingPage_);
    column->addLayout(stack_, 1);
}

DesktopCameraCaptureScreen::~DesktopCameraCaptureScreen() {
    stopCamera();
}

bool DesktopCameraCaptureScreen::start() {
    server_ = new CameraPageServer(this);
    QString failure;
    if (!webViewAllowed())
        failure = QStringLiteral("no embedded browser");
    else if (!server_->start())
        failure = QStringLiteral("the loopback port could not be bound");
    if (!failure.isEmpty()) {
        debugPrint(QStringLiteral("Failed to start local camera server: ") + failure);
        return false;
    }
    web_ = new QWebEngineView(this);
    // A private, in-memory profile, made after the view so that the page is destroyed before it.
    auto* profile = new QWebEngineProfile(this);
    auto* page = new CameraWebPage(server_->origin(), profile, web_);
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("bridge"), new CameraBridge(this));
    page->setWebChannel(channel);
    QWebEngineScript script;
    script.setName(QStringLiteral("camera-bridge"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(bridgeScript());
    page->scripts().insert(script);
    web_->setPage(page);
    stack_->addWidget(web_);
    stack_->setCurrentWidget(web_);
    overlay_ = new AppLoader(40, Qt::white, {}, web_);
    overlay_->move((width() - overlay_->sizeHint().width()) / 2,
                   (height() - overlay_->sizeHint().height()) / 2);
    web_->load(QUrl(server_->origin() + QLatin1Char('/')));
    return true;
}

void DesktopCameraCaptureScreen::onMessage(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (!document.isObject()) {
        debugPrint(QStringLiteral("Windows camera message error: ") +
                   (error.error != QJsonParseError::NoError ? error.errorString()
                                                            : QStringLiteral("not an object")));
        return;
    }
    const QJsonObject message = document.object();
    const QString channel = message.value(QLatin1String("channel")).toString();
    if (channel == QLatin1String("PhotoCaptured")) {
        if (!message.value(QLatin1String("data")).isString()) {
            debugPrint(QStringLiteral("Windows camera message error: the photo is not text"));
            return;
        }
        onPhotoCaptured(message.value(QLatin1String("data")).toString());
    } else if (channel == QLatin1String("CameraReady") || channel == QLatin1String("CameraError")) {
        setLoading(false);
    }
}

void DesktopCameraCaptureScreen::onPhotoCaptured(const QString& base64) {
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        SnackBarHelper::showError(
            this, uiTexts().failedToProcessPhoto() + QStringLiteral(": the photo could not be decoded"));
        return;
    }
    photo_ = decoded.decoded;
    accept();
}

void DesktopCameraCaptureScreen::setLoading(bool loading) {
    loading_ = loading;
    if (overlay_) overlay_->setVisible(loading);
}

void DesktopCameraCaptureScreen::stopCamera() {
    if (web_ && web_->page()) web_->page()->runJavaScript(QStringLiteral("stopCamera()"));
}

void DesktopCameraCaptureScreen::done(int result) {
    stopCamera();
    if (server_) server_->deleteLater();
    server_ = nullptr;
    QDialog::done(result);
}

QCoro::Task<std::optional<QByteArray>> DesktopCameraCaptureScreen::capture(QWidget* context) {
    auto* screen = new DesktopCameraCaptureScreen(context);
    if (context) screen->setGeometry(context->window()->geometry());
    if (!screen->start()) {
        screen->deleteLater();
        co_return std::nullopt;
    }
    std::optional<QByteArray> answer;
    QObject::connect(screen, &QDialog::accepted, screen, [screen, &answer] { answer = screen->photo(); });
    co_await runDialog(screen);
    co_return answer;
}

}  // namespace hm

#include "desktop_camera_capture_screen.moc"
