#pragma once

#include <QFrame>
#include <functional>

class QToolButton;

namespace hm {

// A rounded chip showing one text (an address, a file) with an optional glyph before it and a remove mark
// after it. Without an `onRemove` the mark is left out.
class RemovableChip : public QFrame {
    Q_OBJECT
public:
    RemovableChip(const QString& text, char16_t icon, std::function<void()> onRemove,
                  QWidget* parent = nullptr);
    QToolButton* removeButton() const { return remove_; }

private:
    QToolButton* remove_ = nullptr;
};

}  // namespace hm
