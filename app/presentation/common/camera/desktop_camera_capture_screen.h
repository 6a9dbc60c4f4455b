#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

class QStackedLayout;

namespace hm {

class AppLoader;
class CameraPageServer;
class ModuleWebView;

// Takes a webcam photo on the desktop: our own camera page, served on 127.0.0.1 and shown in the embedded
// browser, which may use the camera only for that page and may not leave it.
class DesktopCameraCaptureScreen : public QDialog {
    Q_OBJECT
public:
    explicit DesktopCameraCaptureScreen(QWidget* parent = nullptr);
    ~DesktopCameraCaptureScreen() override;

    // False when the page could not be served or shown; the screen then closes with nothing.
    bool start();
    // A message of the page's bridge: {"channel": ..., "data": ...} as JSON text.
    void onMessage(const QString& text);
    bool isLoading() const { return loading_; }
    const std::optional<QByteArray>& photo() const { return photo_; }
    CameraPageServer* server() const { return server_; }

    // The photo's JPEG bytes, or none when the user closed the screen or the camera page could not start.
    static QCoro::Task<std::optional<QByteArray>> capture(QWidget* context);
    using QDialog::show;

protected:
    void done(int result) override;

private:
    void onPhotoCaptured(const QString& base64);
    void stopCamera();
    void setLoading(bool loading);

    CameraPageServer* server_ = nullptr;
    ModuleWebView* web_ = nullptr;
    QStackedLayout* stack_;
    QWidget* startingPage_;
    AppLoader* overlay_ = nullptr;
    bool loading_ = true;
    std::optional<QByteArray> photo_;
};

}  // namespace hm
