#pragma once

#include <QFrame>

namespace hm {

class FieldSlot;

struct FieldBarState {
    QString path{};            // the router's current path
    QString locatedDoorKey{};  // the door the navigation model locates the path in
    int unreadCount = 0;
};

// The bottom bar of narrow windows: Today, Jobs, the quick-capture button, Clock and Messages.
class HmFieldBar : public QFrame {
public:
    explicit HmFieldBar(QWidget* parent = nullptr);

    void setState(const FieldBarState& state);
    // The quick-capture button of the middle slot (the shell's own); none leaves the slot empty.
    void setCaptureButton(QWidget* button);

    static bool todayActive(const FieldBarState& state);
    static bool jobsActive(const FieldBarState& state);
    static bool clockActive(const FieldBarState& state);
    static bool messagesActive(const FieldBarState& state);

    static constexpr int kHeight = 72;

private:
    FieldSlot* today_;
    FieldSlot* jobs_;
    FieldSlot* clock_;
    FieldSlot* messages_;
    QWidget* captureSlot_;
};

}  // namespace hm
