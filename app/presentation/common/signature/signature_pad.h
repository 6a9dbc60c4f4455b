#pragma once

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QWidget>
#include <optional>

namespace hm {

// The surface a customer signs on: black strokes 3 pixels wide on white, kept as the drawn points. The
// exported picture covers only the strokes, so where on the pad the customer signed does not matter.
class SignaturePad : public QWidget {
    Q_OBJECT
public:
    explicit SignaturePad(QWidget* parent = nullptr);

    bool isEmpty() const;
    void clear();
    const QList<QPolygonF>& strokes() const { return strokes_; }
    // Adds a finished stroke as if drawn (tests and replays).
    void addStroke(const QPolygonF& stroke);
    // The strokes as a PNG: the box around every point plus 3 pixels on each side, on white, one image
    // pixel per logical pixel. None when nothing was drawn.
    std::optional<QByteArray> toPng() const;
    static std::optional<QByteArray> renderStrokesPng(const QList<QPolygonF>& strokes);

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<QPolygonF> strokes_;
    bool drawing_ = false;
};

}  // namespace hm
