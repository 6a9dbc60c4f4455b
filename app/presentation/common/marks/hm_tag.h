#pragma once

#include <QLabel>

namespace hm {

// The small code chip of the shell's marks: the text in bold capitals inside an ink-coloured outline.
class HmTag : public QLabel {
    Q_OBJECT
public:
    explicit HmTag(const QString& text, QWidget* parent = nullptr);
};

}  // namespace hm
