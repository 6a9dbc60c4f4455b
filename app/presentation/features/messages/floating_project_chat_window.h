#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/state/messaging/floating_project_chat_state.h"

class QLabel;

namespace hm {

namespace state {
class ProviderContainer;
}
class ElidedLabel;
class ProjectChatPanel;

// The popped-out chat of one job: a card over the pages with a title bar to drag it by, a handle to
// resize it from its lower-right corner, minimise and close. It always stays inside the application
// window.
class FloatingProjectChatWindow : public QWidget {
public:
    static constexpr QSize kDefaultSize{400, 560};
    static constexpr QSize kMinimumSize{320, 420};

    FloatingProjectChatWindow(state::ProviderContainer& container, QWidget* parent = nullptr);

    // Shows the request's job (a new job gets a new chat; the same job keeps its chat).
    void setRequest(const FloatingProjectChatRequest& request);
    // Places the window in an application window of that size.
    void place(QSize app);
    ProjectChatPanel* panel() const { return panel_; }
    QWidget* titleBar() const { return titleBar_; }
    QWidget* resizeHandle() const { return handle_; }
    QString titleText() const;

    // The window's place: its wished size cut to the application window (at least 320 × 420 where it
    // fits, 16 to spare), in the lower-right corner until moved, never outside or above the top inset.
    static QRect geometryFor(QSize app, QSize wished, std::optional<QPoint> position, int topInset = 0);
    static QSize resized(QSize wished, QPoint delta);
    void dragBy(QPoint delta, QSize app);
    void resizeBy(QPoint delta, QSize app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    state::ProviderContainer& container_;
    std::optional<FloatingProjectChatRequest> request_;
    QWidget* titleBar_;
    ElidedLabel* title_;
    QWidget* handle_;
    ProjectChatPanel* panel_ = nullptr;
    std::optional<QPoint> position_;
    QSize size_ = kDefaultSize;
    QPoint lastGlobal_;
    bool dragging_ = false;
    bool resizing_ = false;
};

}  // namespace hm
