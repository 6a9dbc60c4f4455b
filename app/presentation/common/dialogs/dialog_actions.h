#pragma once

#include <QList>
#include <QWidget>
#include <functional>

namespace hm {

struct DialogAction {
    QString label{};
    std::function<void()> onPressed{};
    char16_t icon = 0;
    bool primary = false;
    bool destructive = false;
    bool enabled = true;
    bool busy = false;
};

// The button row of every dialog. On a window narrower than 400 pixels with more than two actions, the
// middle ones fold into a "More" menu placed before the first button.
class DialogActions : public QWidget {
public:
    DialogActions(QList<DialogAction> actions, int windowWidth, QWidget* parent = nullptr);

    static bool isNarrow(int windowWidth) { return windowWidth < 400; }
    // The actions that went into the more menu, in order (empty when none).
    const QList<int>& foldedIndexes() const { return folded_; }

private:
    QList<int> folded_;
};

}  // namespace hm
