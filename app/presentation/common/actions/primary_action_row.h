#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QToolButton;

namespace hm {

struct FurtherAction {
    char16_t icon = 0;
    QString label{};
    std::function<void()> run{};
    bool destructive = false;
};

// A detail screen's main button next to a "More" menu of its further actions.
class PrimaryActionRow : public QWidget {
public:
    PrimaryActionRow(QWidget* primary, QList<FurtherAction> actions, QWidget* parent = nullptr);
    QToolButton* moreButton() const { return more_; }

private:
    QToolButton* more_ = nullptr;
};

}  // namespace hm
