#pragma once

#include <QFrame>
#include <functional>

class QTimer;
class QVariantAnimation;

namespace hm {

struct SlideDownBannerOptions {
    QWidget* leading = nullptr;  // an avatar or an icon; taken over by the banner
    QString title{};
    QString message{};
    std::function<void()> onTap{};
    std::function<void()> onDismiss{};
    QColor borderColor{};  // the theme's line colour at half strength when invalid
    int durationMs = 8000;
};

// A card that slides down from the top of the window it is placed in, closes itself after its time, and
// reacts to a tap (the target opens; no dismissal is reported) or to a close or an upward flick (dismissal
// reported once it has slid out). Its owner removes it in either callback.
class SlideDownBanner : public QFrame {
    Q_OBJECT
public:
    // `host` is the widget that covers the window; the banner places itself at its top.
    SlideDownBanner(SlideDownBannerOptions options, QWidget* host);

    void tap();
    void dismiss();
    bool isLeaving() const { return leaving_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void place(double progress);
    void slideOut(bool reportDismissal);

    SlideDownBannerOptions options_;
    QVariantAnimation* animation_;
    QTimer* timer_;
    bool leaving_ = false;
    int lastDragY_ = -1;
    bool dragged_ = false;
};

}  // namespace hm
