#pragma once

#include <QColor>
#include <QFrame>

namespace hm {

// A punch photo: the picture from its address with its caption along the bottom and a border in the
// punch's colour; a click shows it whole in a dialog. The picture is only ever held in memory.
class TimeClockPhotoTile : public QFrame {
public:
    TimeClockPhotoTile(const QString& label, const QString& url, const QColor& accent, int width, int height,
                       QWidget* parent = nullptr);

    // The picture fitted (never cropped) in at most 60 % of the window's height, under a bar with the label
    // and a close button.
    static void showFullPhoto(QWidget* parent, const QString& url, const QString& label);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString label_;
    QString url_;
};

}  // namespace hm
