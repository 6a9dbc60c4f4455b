#include "presentation/common/camera/desktop_camera_capture_screen.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/log/debug_console.h"
#include "presentation/common/camera/camera_page_server.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/embedded_web_page.h"
#include "presentation/common/web/page_bridge.h"
#include "presentation/common/web/web_view_support.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

// The camera page may use the camera and nothing else, and may never leave its own address.
bool cameraPageOwnOrigin(const QUrl& url, const QString& origin) {
    return url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1") &&
           QStringLiteral("http://127.0.0.1:") + QString::number(url.port()) == origin;
}

// The page's three bridge objects.
constexpr const char kPageSide[] = R"JS(
['PhotoCaptured','CameraReady','CameraError'].forEach(function(name){
  window[name] = { postMessage: function(m){ __hmPost(JSON.stringify({channel: name, data: m})); } };
});
)JS";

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
    const QString origin = server_->origin();
    WebViewRules rules;
    rules.kind = WebViewRules::Kind::camera;
    rules.background = QColor(Qt::black);
    rules.allowNavigation = [origin](const QUrl& url, bool, bool) {
        return cameraPageOwnOrigin(url, origin);
    };
    rules.allowCamera = [origin](const QUrl& securityOrigin) {
        return cameraPageOwnOrigin(securityOrigin, origin);
    };
    rules.onMessage = [this](const QString& message) { onMessage(message); };
    rules.bridgeScript = QLatin1String(kPageSide);
    web_ = EmbeddedWebPage::createView(rules, this);
    if (!web_) {
        debugPrint(QStringLiteral("Failed to start local camera server: ") +
                   HeavyModules::problem(HeavyModules::Module::web));
        SnackBarHelper::showError(parentWidget() ? parentWidget() : this,
                                  HeavyModuleTexts::missing(uiTexts(), HeavyModules::Module::web));
        return false;
    }
    stack_->addWidget(web_->widget());
    stack_->setCurrentWidget(web_->widget());
    overlay_ = new AppLoader(40, Qt::white, {}, web_->widget());
    overlay_->move((width() - overlay_->sizeHint().width()) / 2,
                   (height() - overlay_->sizeHint().height()) / 2);
    web_->load(QUrl(origin + QLatin1Char('/')));
    return true;
}

void DesktopCameraCaptureScreen::onMessage(const QString& text) {
    const auto read = readPageMessage(text, QStringLiteral("Windows camera message error: "));
    if (!read) return;
    const QJsonObject& message = *read;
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
    if (web_) web_->runJavaScript(QStringLiteral("stopCamera()"));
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
