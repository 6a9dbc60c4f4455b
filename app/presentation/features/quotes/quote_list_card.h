#pragma once

#include <QFrame>
#include <functional>

#include "data/models/quotes/quote.h"

namespace hm {

// One quote in a job block of the quotes list: who it is for, number and name, status, total, expiry, the
// job's code, line count, creation time, whether the client viewed it and how many orders came of it.
class QuoteListCard : public QFrame {
public:
    struct Actions {
        std::function<void()> open;
        std::function<void(const QPoint& globalPosition)> menu;
    };
    QuoteListCard(const Quote& quote, bool moneyShown, Actions actions, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Actions actions_;
};

}  // namespace hm
