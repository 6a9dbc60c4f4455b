#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <vector>

#include "data/models/scheduling/activity_checklist_item.h"

class QLabel;
class QPushButton;

namespace hm {

class QvNetworkImage;

// One activity's photos, one at a time, paged by buttons or the arrow keys (a held key moves one page), with
// a strip of thumbnails. A photo whose deletion failed stays in the gallery.
class ActivityPhotoGallery : public QDialog {
    Q_OBJECT
public:
    using Delete = std::function<QCoro::Task<bool>(QString photoId)>;

    ActivityPhotoGallery(std::vector<ActivityPhoto> photos, int index, Delete onDelete,
                         QWidget* parent = nullptr);

    int index() const { return index_; }
    int count() const { return int(photos_.size()); }
    void showPhoto(int index);
    QCoro::Task<> deleteCurrent();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<ActivityPhoto> photos_;
    int index_ = 0;
    Delete onDelete_;
    QWidget* stage_;
    QLabel* counter_;
    QWidget* strip_;
    QPushButton* deleteButton_ = nullptr;
};

}  // namespace hm
