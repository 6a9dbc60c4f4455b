#pragma once

#include <QWidget>
#include <functional>

class QPushButton;

namespace hm {

struct SaveButtonBarOptions {
    std::function<void()> onSave{};  // none: the button is disabled
    bool saving = false;             // the small loader replaces the icon and presses are ignored
    QString label{};                 // "Save" when empty
    int maxWidth = 760;
    char16_t icon = 0;  // the save icon when 0
};

// The bottom bar of every form: one filled button, centred, never wider than `maxWidth`, with 16 pixels
// around it. The bar rises above the on-screen keyboard by the height it covers.
class SaveButtonBar : public QWidget {
public:
    explicit SaveButtonBar(SaveButtonBarOptions options, QWidget* parent = nullptr);

    QPushButton* button() const { return button_; }
    QWidget* loader() const { return loader_; }
    void setKeyboardInset(int pixels);
    static int buttonWidth(int available, int maxWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    int maxWidth_;
    int keyboardInset_ = 0;
    QPushButton* button_;
    QWidget* loader_ = nullptr;
};

}  // namespace hm
