#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace hm {

struct SearchFilterPanelOptions {
    QLineEdit* line = nullptr;  // the screen's search line; the panel creates one when none
    QString hint{};
    std::function<void(const QString&)> onChanged{};
    QList<QWidget*> filters{};  // usually chips from filterChip
    QWidget* extraFilters = nullptr;
    bool autofocus = true;
    bool hasActiveFilters = false;
};

// The search-and-filter block at the top of list screens: a borderless search line over the filter chips
// and further filter rows, which fold behind a toggle on windows narrower than 600 pixels.
class SearchFilterPanel : public QWidget {
    Q_OBJECT
public:
    explicit SearchFilterPanel(SearchFilterPanelOptions options, QWidget* parent = nullptr);

    // A compact chip; a tap calls onTap and the screen decides the new state.
    static QWidget* filterChip(const QString& label, std::function<void()> onTap, bool selected,
                               QWidget* parent = nullptr);
    // An 18-point icon in the muted colour placed before a group of chips.
    static QWidget* groupIcon(char16_t icon, QWidget* parent = nullptr);

    QLineEdit* searchLine() const { return line_; }
    // Shown when there is something to fold and the window is narrow.
    QToolButton* toggle() const { return toggle_; }
    bool filtersShown() const;
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    // Lays the panel out for a window width (the panel follows its window's resizes).
    void applyWidth(int windowWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SearchFilterPanelOptions options_;
    QLineEdit* line_;
    QToolButton* toggle_;
    QWidget* filterArea_ = nullptr;
    QWidget* extraArea_ = nullptr;
    bool expanded_ = false;
    bool collapsible_ = false;
    int windowWidth_ = 0;
};

}  // namespace hm
