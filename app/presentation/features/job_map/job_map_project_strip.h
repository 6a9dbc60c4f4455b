#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "data/models/project/project.h"

namespace hm {

// The band of job cards along the bottom of the job map, one per placed job in list order: a tap picks
// the job, a double tap opens it.
class JobMapProjectStrip : public QWidget {
public:
    JobMapProjectStrip(QList<Project> projects, std::function<void(const Project&)> onOpen,
                       std::function<void(const Project&)> onSelect, QWidget* parent = nullptr);

    static constexpr int kHeight = 100;
    static constexpr int kCardWidth = 180;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hm
