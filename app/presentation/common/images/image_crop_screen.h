#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QRect>
#include <QWidget>
#include <optional>

class QPushButton;
class QStackedWidget;

namespace hm {

class ImageCropView;

// The full-window step in which the user frames a new profile photo. Done cuts the square under the frame
// out (off the UI thread) and ends the screen with its bytes; the close button or Escape end it with none.
class ImageCropScreen : public QWidget {
    Q_OBJECT
public:
    ImageCropScreen(QByteArray imageBytes, QWidget* window);

    using QWidget::show;
    static QCoro::Task<std::optional<QByteArray>> show(QWidget* context, QByteArray imageBytes);

    bool isBusy() const { return busy_; }
    ImageCropView* cropView() const { return view_; }
    const std::optional<QByteArray>& result() const { return result_; }
    void done();
    void cancel();

    // The square `rect` of the picture, as JPEG, BMP or ICO when the picture is one, else PNG; empty when
    // the picture cannot be read.
    static QByteArray cropAndEncode(const QByteArray& imageBytes, const QRect& rect);

signals:
    void finished();
    void cropFailed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBusy(bool busy);
    void finish(std::optional<QByteArray> result);

    QByteArray bytes_;
    ImageCropView* view_;
    QStackedWidget* action_;
    bool busy_ = false;
    bool finished_ = false;
    std::optional<QByteArray> result_;
};

}  // namespace hm
