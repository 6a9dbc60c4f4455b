#pragma once

#include <QObject>
#include <functional>

class QBoxLayout;
class QLabel;
class QVariantAnimation;
class QWidget;

namespace hm {

// Answering a message by sliding it sideways with a finger or a pen (never the mouse): others' messages
// to the right, the user's own to the left, at most 100 pixels. Past 60 pixels the reply icon behind the
// bubble takes the accent colour, and letting go answers the message once; then the bubble springs back.
class SwipeToReply : public QObject {
public:
    static constexpr double kMaxOffset = 100;
    static constexpr double kThreshold = 60;

    SwipeToReply(QWidget* bubble, QBoxLayout* row, bool isMine, std::function<void()> onReply);

    // One horizontal movement of the finger or pen.
    void moveBy(double dx);
    // The finger or pen let go: answers when the threshold was passed during this swipe.
    void finish();
    double offset() const { return offset_; }
    bool thresholdReached() const { return thresholdReached_; }
    // Hidden up to 10 pixels, fully shown from 60.
    double iconOpacity() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget* bubble_;
    QBoxLayout* row_;
    bool isMine_;
    std::function<void()> onReply_;
    QLabel* icon_;
    QVariantAnimation* springBack_;
    double offset_ = 0;
    double lastX_ = 0;
    bool thresholdReached_ = false;
    bool tracking_ = false;
};

}  // namespace hm
