#pragma once

#include <QWidget>

namespace hm {

// A page's title: very large and heavy with a 3-pixel ink underline, and an optional action at its end.
class HmTitle : public QWidget {
public:
    explicit HmTitle(const QString& title, QWidget* action = nullptr, QWidget* parent = nullptr);
};

}  // namespace hm
