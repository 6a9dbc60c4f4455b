#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

#include "presentation/common/markup/photo_mark.h"

class QPushButton;
class QToolButton;
class QLabel;

namespace hm {

class PhotoMarkupCanvas;

// The full-window editor that puts dots, crosses and arrows on a photo before it is uploaded. Done burns
// the marks in at the photo's own resolution.
class PhotoMarkupScreen : public QDialog {
    Q_OBJECT
public:
    static const QList<QRgb>& colors();

    explicit PhotoMarkupScreen(QByteArray imageBytes, QWidget* parent = nullptr);

    // The marks shown: the committed ones and the arrow being dragged.
    QList<PhotoMark> shownMarks() const;
    const QList<PhotoMark>& marks() const { return marks_; }
    bool hasImage() const { return !image_.isNull(); }
    bool isSaving() const { return saving_; }
    MarkTool tool() const { return tool_; }

    void selectTool(MarkTool tool);
    void selectColor(QRgb color);
    void undo();
    // Gestures in relative coordinates; the canvas turns pointer positions into these.
    void tap(const QPointF& at);
    void beginArrow(const QPointF& at);
    void moveArrow(const QPointF& at);
    void endArrow();
    void done();

    const std::optional<QByteArray>& result() const { return result_; }

    static QCoro::Task<std::optional<QByteArray>> show(QWidget* context, QByteArray imageBytes);
    using QDialog::show;

private:
    void refresh();
    QString text(const char* key) const;

    QImage image_;
    QList<PhotoMark> marks_;
    MarkTool tool_ = MarkTool::dot;
    QRgb color_ = 0xFFE5251B;
    std::optional<PhotoMark> pendingArrow_;
    bool saving_ = false;
    std::optional<QByteArray> result_;
    PhotoMarkupCanvas* canvas_;
    QToolButton* undoButton_;
    QPushButton* doneButton_;
    QLabel* problem_;
    QList<QPushButton*> toolButtons_;
    QList<QPushButton*> swatches_;
};

}  // namespace hm
