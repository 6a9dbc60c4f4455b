#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;

namespace hm {

// An app-bar action: icon and label on windows from 900 pixels, the icon alone (label as tooltip) below.
class LabeledIconAction : public QWidget {
public:
    LabeledIconAction(char16_t icon, const QString& label, std::function<void()> onPressed,
                      QWidget* parent = nullptr);

    bool showsLabel() const { return showsLabel_; }
    QAbstractButton* button() const { return button_; }
    static bool labelShownAt(int windowWidth) { return windowWidth >= 900; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild(bool withLabel);

    char16_t icon_;
    QString label_;
    std::function<void()> onPressed_;
    bool showsLabel_ = false;
    bool built_ = false;
    QAbstractButton* button_ = nullptr;
    QWidget* watched_ = nullptr;
};

}  // namespace hm
