#include "presentation/common/images/image_crop_screen.h"

#include <QBuffer>
#include <QCoro/QCoroSignal>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/image_crop_view.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QByteArray ImageCropScreen::cropAndEncode(const QByteArray& imageBytes, const QRect& rect) {
    QBuffer input;
    input.setData(imageBytes);
    QImageReader reader(&input);
    const QByteArray format = reader.format().toLower();
    const QImage image = reader.read();
    if (image.isNull()) return {};
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty()) return {};
    const QByteArray outFormat = (format == "jpeg" || format == "jpg")  ? QByteArray("jpeg")
                                 : (format == "bmp" || format == "ico") ? format
                                                                        : QByteArray("png");
    QByteArray out;
    QBuffer output(&out);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, outFormat);
    if (!writer.write(image.copy(area))) return {};
    return out;
}

ImageCropScreen::ImageCropScreen(QByteArray imageBytes, QWidget* window)
    : QWidget(window), bytes_(std::move(imageBytes)) {
    setObjectName(QStringLiteral("ImageCropScreen"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setFixedHeight(56);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 0, 8, 0);
    auto* close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("CropClose"));
    close->setIcon(glyphIcon(Glyph::close, 24, Qt::white));
    close->setIconSize(QSize(24, 24));
    connect(close, &QToolButton::clicked, this, &ImageCropScreen::cancel);
    barRow->addWidget(close);
    auto* title = new QLabel(uiText(&AppLocalizations::adjustProfilePhoto, "Adjust profile photo"), bar);
    styleLabel(title, TextRole::titleLarge, Qt::white);
    title->setStyleSheet(QStringLiteral("color: white;"));
    barRow->addSpacing(8);
    barRow->addWidget(title, 1);
    action_ = new QStackedWidget(bar);
    auto* doneButton = new QPushButton(glyphIcon(Glyph::check, 20, Qt::white),
                                       uiText(&AppLocalizations::done, "Done"), action_);
    doneButton->setObjectName(QStringLiteral("CropDone"));
    doneButton->setProperty("hmVariant", QStringLiteral("text"));
    doneButton->setStyleSheet(QStringLiteral("color: white; font-weight: 700;"));
    connect(doneButton, &QPushButton::clicked, this, &ImageCropScreen::done);
    action_->addWidget(doneButton);
    auto* busyBox = new QWidget(action_);
    auto* busyLayout = new QHBoxLayout(busyBox);
    busyLayout->setContentsMargins(16, 16, 16, 16);
    busyLayout->addWidget(new AppLoader(20, {}, {}, busyBox));
    action_->addWidget(busyBox);
    barRow->addWidget(action_);
    column->addWidget(bar);

    view_ = new ImageCropView(this);
    view_->setImage(QImage::fromData(bytes_));
    column->addWidget(view_, 1);

    auto* hint = new QWidget(this);
    auto* hintRow = new QHBoxLayout(hint);
    hintRow->setContentsMargins(24, 16, 24, 16);
    hintRow->setSpacing(8);
    const QColor soft(255, 255, 255, static_cast<int>(0.6 * 255));
    hintRow->addStretch(1);
    auto* touch = new QLabel(hint);
    touch->setPixmap(glyphPixmap(Glyph::touchApp, 20, soft));
    hintRow->addWidget(touch);
    auto* hintText = new QLabel(
        uiText(&AppLocalizations::dragToAdjustPinchToZoom, "Drag to adjust \u2022 Pinch to zoom"), hint);
    hintText->setTextFormat(Qt::PlainText);
    QFont font = hintText->font();
    font.setPixelSize(13);
    hintText->setFont(font);
    hintText->setStyleSheet(QStringLiteral("color: rgba(255,255,255,153);"));
    hintRow->addWidget(hintText);
    hintRow->addStretch(1);
    column->addWidget(hint);

    if (window) {
        window->installEventFilter(this);
        setGeometry(window->rect());
    }
}

bool ImageCropScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ImageCropScreen::setBusy(bool busy) {
    busy_ = busy;
    action_->setCurrentIndex(busy ? 1 : 0);
}

void ImageCropScreen::done() {
    if (busy_ || finished_) return;
    setBusy(true);
    const QByteArray bytes = bytes_;
    const QRect rect = view_->cropRect();
    auto output = std::make_shared<QByteArray>();
    QThread* worker = QThread::create([bytes, rect, output] { *output = cropAndEncode(bytes, rect); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QPointer<ImageCropScreen> self(this);
    connect(worker, &QThread::finished, this, [self, output] {
        if (!self) return;
        self->setBusy(false);
        // A failed crop leaves the screen as it was: the user may try again or cancel.
        if (output->isEmpty()) {
            emit self->cropFailed();
            return;
        }
        self->finish(*output);
    });
    worker->start();
}

void ImageCropScreen::cancel() {
    finish(std::nullopt);
}

void ImageCropScreen::finish(std::optional<QByteArray> result) {
    if (finished_) return;
    finished_ = true;
    result_ = std::move(result);
    hide();
    emit finished();
}

void ImageCropScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

QCoro::Task<std::optional<QByteArray>> ImageCropScreen::show(QWidget* context, QByteArray imageBytes) {
    if (!context) co_return std::nullopt;
    QPointer<ImageCropScreen> screen = new ImageCropScreen(std::move(imageBytes), context->window());
    screen->QWidget::show();
    screen->raise();
    screen->setFocus();
    co_await qCoro(screen.data(), &ImageCropScreen::finished);
    if (!screen) co_return std::nullopt;
    std::optional<QByteArray> result = screen->result();
    screen->deleteLater();
    co_return result;
}

}  // namespace hm
