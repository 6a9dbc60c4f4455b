#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QScrollArea;

namespace hm {

struct ResponsiveDialogWidths {
    int medium = 560;  // windows from 600
    int large = 700;   // from 900
    int wide = 800;    // from 1200
};

// A dialog whose width follows the window's breakpoints and whose content scrolls within 80 % of the
// window height.
class ResponsiveDialog : public QDialog {
public:
    using ContentBuilder = std::function<QWidget*(QWidget* dialog)>;

    ResponsiveDialog(QWidget* title, ContentBuilder content, QList<QWidget*> actions, QWidget* parent,
                     ResponsiveDialogWidths widths = {}, double maxHeightFactor = 0.8,
                     bool scrollable = true);

    // None below 600: the dialog keeps its natural width.
    static std::optional<int> widthFor(int windowWidth, const ResponsiveDialogWidths& widths = {});
    QScrollArea* scrollArea() const { return scroll_; }

private:
    QScrollArea* scroll_ = nullptr;
};

}  // namespace hm
