#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <functional>
#include <vector>

#include "data/json/ordered_text_map.h"
#include "data/models/scheduling/activity_checklist_item.h"

namespace hm {

// The activity's photos by the moment they document ("before", "during", "after"), with an add button for
// each moment and a gallery to view and delete them.
class ActivityPhotosCard : public QFrame {
    Q_OBJECT
public:
    using Upload = std::function<void(QString type)>;
    using Delete = std::function<QCoro::Task<bool>(QString photoId)>;

    ActivityPhotosCard(OrderedTextMap<std::vector<ActivityPhoto>> photosByType, Upload onUpload,
                       Delete onDelete, bool canEdit, QWidget* parent = nullptr);
};

}  // namespace hm
