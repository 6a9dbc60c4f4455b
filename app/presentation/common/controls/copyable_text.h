#pragma once

#include <QLabel>

namespace hm {

// Text the user can select and copy (the platform's copy and select-all menu), always shown as plain
// text. With `maxLines` the label is never taller than that many lines.
class CopyableText : public QLabel {
public:
    explicit CopyableText(const QString& text, QWidget* parent = nullptr, int maxLines = 0);
};

}  // namespace hm
