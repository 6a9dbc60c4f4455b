#pragma once

#include <QCoro/QCoroTask>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

class QFrame;

namespace hm {

// A modal sheet rising from the bottom of the window. A click on the dimmed area or Escape closes it
// without a result; its content closes it with one through finish(). The draggable form starts at
// `initialChildSize` of the window height and can be dragged by its handle between 40 % and 95 %;
// dragging it below that closes it.
class AppBottomSheet : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(AppBottomSheet* sheet)>;

    AppBottomSheet(QWidget* window, const Builder& builder, double initialChildSize, bool useDraggable);

    using QWidget::show;
    static QCoro::Task<std::optional<QVariant>> show(QWidget* context, Builder builder,
                                                     double initialChildSize = 0.75,
                                                     bool useDraggable = true);
    static QCoro::Task<std::optional<QVariant>> showSimple(QWidget* context, Builder builder);
    // The 40 x 4 bar with 8 pixels above and below that sheets put at their top.
    static QWidget* dragHandle(QWidget* parent = nullptr);

    void finish(std::optional<QVariant> result = std::nullopt);
    double childSize() const { return childSize_; }
    // Moves the draggable sheet's top edge to the given fraction of the window (below 0.4 closes it).
    void dragTo(double fraction);
    QFrame* sheet() const { return sheet_; }
    // The radius of the two top corners before the theme's rounding factor (16 unless a sheet asks).
    void setTopCornerRadius(double radius);
    double topCornerRadius() const { return topRadius_; }
    const std::optional<QVariant>& result() const { return result_; }

signals:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QFrame* sheet_;
    QWidget* handle_ = nullptr;
    bool draggable_;
    double childSize_;
    bool done_ = false;
    std::optional<QVariant> result_;
    int dragStartY_ = -1;
    double dragStartSize_ = 0;
    double topRadius_ = 16;
};

}  // namespace hm
