#pragma once

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QToolButton;

namespace hm {

// The title row of the sign-in flow's pages: a back arrow when there is somewhere to go, the title and
// room for actions on the right.
class AuthTitleBar : public QWidget {
    Q_OBJECT
public:
    AuthTitleBar(const QString& title, std::function<void()> onBack, QWidget* parent = nullptr);

    void addAction(QWidget* action);
    QToolButton* backButton() const { return back_; }

private:
    QHBoxLayout* row_ = nullptr;
    QToolButton* back_ = nullptr;
};

}  // namespace hm
