#pragma once

#include <QMargins>
#include <QScrollArea>
#include <functional>
#include <optional>

namespace hm {

class ColumnGrid;

struct ResponsiveCardGridOptions {
    int itemCount = 0;
    std::function<QWidget*(int index)> itemBuilder{};
    int minCardWidth = 380;
    int maxColumns = 5;
    QMargins padding{};
    std::optional<QMargins> singleColumnPadding{};
    int gap = 8;
};

// The cards of a list screen in as many columns as the width allows (380 pixels each, at most
// `maxColumns`). On a page with a floating button the list ends 88 pixels lower so the last card stays
// reachable. A page says it has one with the "hmFloatingActionButton" property.
class ResponsiveCardGrid : public QScrollArea {
public:
    explicit ResponsiveCardGrid(ResponsiveCardGridOptions options, QWidget* parent = nullptr);

    static int columnsFor(int width, int minCardWidth = 380, int maxColumns = 5);
    static bool pageHasFloatingButton(const QWidget* widget);
    int columnCount() const;
    // The padding in force for the current column count.
    QMargins effectivePadding() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyPadding();

    ResponsiveCardGridOptions options_;
    QWidget* body_;
    ColumnGrid* grid_;
};

}  // namespace hm
