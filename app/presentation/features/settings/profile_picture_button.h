#pragma once

#include <QAbstractButton>
#include <QByteArray>

class QLabel;

namespace hm {

class HmMarkLoader;
class UserAvatar;

// The user's round picture with a small camera badge at its lower right; a click asks for a new picture.
// A freshly picked picture can be shown before it is stored, and a busy mark covers it while it uploads
// (the button ignores clicks meanwhile).
class ProfilePictureButton : public QAbstractButton {
public:
    ProfilePictureButton(const QString& avatarUrl, const QString& name, int radius,
                         QWidget* parent = nullptr);

    // Shows the picked picture in place of the stored one; empty bytes bring the stored one back.
    void setPicked(const QByteArray& bytes);
    void setBusy(bool busy);
    bool busy() const { return busy_; }
    bool showsPicked() const { return showsPicked_; }
    // The stored picture changed (after a save): shown from now on.
    void setAvatar(const QString& avatarUrl, const QString& name);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();

    int radius_;
    UserAvatar* avatar_ = nullptr;
    UserAvatar* picked_ = nullptr;
    HmMarkLoader* loader_ = nullptr;
    QLabel* badge_ = nullptr;
    QLabel* scrim_ = nullptr;
    bool busy_ = false;
    bool showsPicked_ = false;
};

}  // namespace hm
