#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace hm {

// The top bar of a page pushed without a route: a back arrow (when the page can be left) and its title.
class PageTitleBar : public QWidget {
public:
    PageTitleBar(const QString& title, std::function<void()> onBack, QWidget* parent = nullptr);
    QLabel* titleLabel() const { return title_; }

private:
    QLabel* title_;
};

}  // namespace hm
