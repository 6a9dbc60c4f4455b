#pragma once

#include <QColor>
#include <QPolygonF>
#include <QWidget>

class QVariantAnimation;

namespace hm {

// The animated mark (a post with a waving pennant) that stands for every wait of the application.
class HmMarkLoader : public QWidget {
public:
    explicit HmMarkLoader(int size = 40, const QColor& color = {}, QWidget* parent = nullptr);

    bool isAnimating() const;
    // Starts or stops the wave by the platform's reduced-motion request.
    void syncMotion();
    // The three shapes for a canvas side `side` at animation value t (0..1), in canvas coordinates:
    // post, pennant, band.
    static QList<QPolygonF> shapes(double side, double t);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int size_;
    QColor color_;
    QVariantAnimation* wind_;
};

// The standard loading indicator: the mark at `size` with an optional message 16 pixels below it.
class AppLoader : public QWidget {
public:
    explicit AppLoader(int size = 40, const QColor& color = {}, const QString& message = {},
                       QWidget* parent = nullptr);
    HmMarkLoader* mark() const { return mark_; }

private:
    HmMarkLoader* mark_;
};

}  // namespace hm
