#pragma once

#include <QWidget>

namespace hm {

// A list pane 380 pixels wide and a detail pane taking the rest, each on a glass panel.
class GlassMasterDetail : public QWidget {
public:
    GlassMasterDetail(QWidget* master, QWidget* detail, QWidget* parent = nullptr);
};

}  // namespace hm
