#pragma once

#include <QStackedWidget>

namespace hm {

// The page stack of an embedded screen dialog: screens opened from an embedded screen stack up here
// instead of on the application's router.
class EmbeddedNavigator : public QStackedWidget {
public:
    explicit EmbeddedNavigator(QWidget* parent = nullptr);

    void push(QWidget* screen);
    bool canPop() const { return count() > 1; }
    // Closes the top page (it is deleted); does nothing on the first page.
    void pop();
    // The navigator a view sits in, or null outside any embedded dialog.
    static EmbeddedNavigator* of(const QWidget* widget);
};

}  // namespace hm
