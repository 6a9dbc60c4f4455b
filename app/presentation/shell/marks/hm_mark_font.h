#pragma once

#include <QFont>

namespace hm {

// The app's font at a logical pixel size and weight, as the shell's marks use it.
QFont hmMarkFont(int pixelSize, int weight, double letterSpacing = 0);

}  // namespace hm
