#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/services/image_picker_service.h"

namespace hm {

// The pictures a sheet holds before it sends them: 64 x 64 thumbnails in pick order, each with a remove mark
// that drops exactly that picture. Hidden while empty.
class PickedPhotoStrip : public QWidget {
    Q_OBJECT
public:
    explicit PickedPhotoStrip(QWidget* parent = nullptr);

    const std::vector<PickedImage>& photos() const { return photos_; }
    void add(std::vector<PickedImage> photos);
    // While a send runs nothing can be removed.
    void setLocked(bool locked);

signals:
    // The index of the removed picture.
    void removed(int index);
    void changed();

private:
    void refresh();

    std::vector<PickedImage> photos_;
    bool locked_ = false;
};

}  // namespace hm
