#pragma once

#include <QByteArray>
#include <QWidget>

namespace hm {

enum class AppLogoVariant { standard, white, horizontal, whiteHorizontal };

// The product logo. In the dark theme the dark variants switch to their white twins.
class AppLogo : public QWidget {
public:
    explicit AppLogo(double height, AppLogoVariant variant = AppLogoVariant::standard,
                     QWidget* parent = nullptr);

    // The variant drawn under the current theme.
    AppLogoVariant effectiveVariant() const;
    QSize sizeHint() const override;
    // Width of the box for a height: square for the mark, 3.0989... x height for the horizontal logo.
    static double widthFor(double height, AppLogoVariant variant);
    // The SVG document of an asset path ("assets/images/logo/logo.svg", ...); empty for unknown paths.
    static QByteArray document(const QString& assetPath);
    static QString assetPath(AppLogoVariant variant);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double height_;
    AppLogoVariant variant_;
};

}  // namespace hm
