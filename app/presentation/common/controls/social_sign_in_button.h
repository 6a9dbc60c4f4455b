#pragma once

#include <QPushButton>
#include <functional>

namespace hm {

enum class SocialProvider { google, apple };

// One sign-in button of an outside identity provider in the providers' neutral style: 48 pixels high,
// as wide as the form up to 480 and centred. While busy it cannot be pressed (and shows no spinner).
class SocialSignInButton : public QWidget {
public:
    SocialSignInButton(SocialProvider provider, const QString& label, std::function<void()> onPressed,
                       bool busy, QWidget* parent = nullptr);

    QPushButton* button() const { return button_; }
    struct Colors {
        QColor background, text, border;
    };
    static Colors colorsFor(bool dark);
    // "SocialProvider.google"
    static QString name(SocialProvider provider);
    // The logo document of an asset path ("assets/icons/social/google-g.svg"); empty for unknown paths.
    static QByteArray document(const QString& assetPath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* button_;
};

// The Google button of the sign-in screen.
class GoogleSignInButton : public SocialSignInButton {
public:
    GoogleSignInButton(std::function<void()> onPressed, bool busy, const QString& label,
                       QWidget* parent = nullptr)
        : SocialSignInButton(SocialProvider::google, label, std::move(onPressed), busy, parent) {}
};

}  // namespace hm
