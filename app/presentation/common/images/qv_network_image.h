#pragma once

#include <QImage>
#include <QWidget>

class QStackedLayout;

namespace hm {

enum class ImageFit { cover, contain };

// A picture from the network through the shared cache: the loading view while it loads, the error
// view when it fails (empty boxes when none are given).
class QvNetworkImage : public QWidget {
public:
    QvNetworkImage(const QString& url, QSize size, ImageFit fit = ImageFit::cover, QWidget* loading = nullptr,
                   QWidget* error = nullptr, double cornerRadius = 0, QWidget* parent = nullptr);
    // A picture the application already holds (captured on this device); nothing is fetched.
    QvNetworkImage(const QImage& image, QSize size, ImageFit fit = ImageFit::cover, double cornerRadius = 0,
                   QWidget* parent = nullptr);

    enum class Phase { loading, loaded, failed };
    Phase phase() const { return phase_; }
    void setImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildStack(QSize size, QWidget* loading, QWidget* error);

    ImageFit fit_;
    double radius_;
    QImage image_;
    Phase phase_ = Phase::loading;
    QStackedLayout* stack_;
    QWidget* loading_;
    QWidget* error_;
};

}  // namespace hm
