#pragma once

#include <QWidget>
#include <functional>

namespace hm {

struct EmptyStateOptions {
    char16_t icon = 0;
    QString title{};
    QString message{};
    QString actionLabel{};
    char16_t actionIcon = 0;  // 0: the plus sign
    std::function<void()> onAction{};
    QString actionRoute{};  // pushed on the router when there is no callback
    int actionHeight = 0;
    QString secondaryLabel{};
    std::function<void()> onSecondary{};
    int iconSize = 64;
    QColor iconColor{};
};

// What a list, tab or panel shows when it has nothing to show, with up to two actions.
class EmptyState : public QWidget {
public:
    explicit EmptyState(EmptyStateOptions options, QWidget* parent = nullptr);
    static EmptyState* notifications(QWidget* parent = nullptr);
};

struct ErrorStateOptions {
    QString title{};
    QString message{};
    std::function<void()> onRetry{};
    int iconSize = 64;
    bool compact = false;
};

// The placeholder of a failed load, with "Try again" when a retry is given; compact for cards and panels.
class ErrorState : public QWidget {
public:
    explicit ErrorState(ErrorStateOptions options, QWidget* parent = nullptr);
    QString mainText() const { return mainText_; }

private:
    QString mainText_;
};

}  // namespace hm
