#pragma once

#include <QWidget>
#include <memory>

class QTimer;

namespace hm {

class MediaPlayback;

// The outermost layer of the application: a cover in the brand's dark colour while the intro video plays,
// at most 5 seconds, then a 320 ms fade. A video that cannot be opened or fails ends the cover at once;
// users who asked for reduced motion never see it.
class IntroSplash : public QWidget {
public:
    explicit IntroSplash(QWidget* child, QWidget* parent = nullptr);
    ~IntroSplash() override;

    bool isCovering() const;
    bool isFading() const { return fading_; }
    bool isRemoved() const { return removed_; }
    QWidget* cover() const { return cover_; }

    // Where the intro video is looked for.
    static QString videoPath();
    static void setVideoPathForTesting(const QString& path);
    static constexpr int kCapMs = 5000;
    static constexpr int kFadeMs = 320;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void begin();
    void start();
    void finish();

    QWidget* child_;
    QWidget* cover_;
    std::unique_ptr<MediaPlayback> player_;
    QTimer* cap_;
    bool started_ = false;
    bool fading_ = false;
    bool removed_ = false;
};

}  // namespace hm
