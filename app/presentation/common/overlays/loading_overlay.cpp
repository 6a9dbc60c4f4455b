#include "presentation/common/overlays/loading_overlay.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "presentation/common/feedback/app_loader.h"

namespace hm {
namespace {

// A transparent modal dialog holding the loader; Escape does not close it.
class LoadingCover : public QDialog {
public:
    explicit LoadingCover(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("LoadingOverlay"));
        setAttribute(Qt::WA_TranslucentBackground);
        setModal(true);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(event);
    }
    void reject() override {}
};

struct OverlayState {
    bool closed = false;
    QPointer<QTimer> showTimer;
    QPointer<QTimer> timeoutTimer;
    QPointer<QDialog> cover;
};

}  // namespace

std::function<void()> showLoadingOverlay(QWidget* context, const QString& message, int timeoutMs) {
    auto state = std::make_shared<OverlayState>();
    QPointer<QWidget> target(context);
    auto close = [state] {
        if (state->closed) return;
        state->closed = true;
        if (state->showTimer) state->showTimer->deleteLater();
        if (state->timeoutTimer) state->timeoutTimer->deleteLater();
        // Removed by its own handle, so a dialog opened above it stays open.
        if (state->cover) {
            state->cover->hide();
            state->cover->deleteLater();
        }
    };
    state->showTimer = new QTimer();
    state->showTimer->setSingleShot(true);
    QObject::connect(state->showTimer, &QTimer::timeout, [state, target, message] {
        state->showTimer->deleteLater();
        if (state->closed || !target) return;
        auto* cover = new LoadingCover(target->window());
        auto* layout = new QVBoxLayout(cover);
        layout->addWidget(new AppLoader(60, {}, message, cover), 0, Qt::AlignCenter);
        cover->resize(240, 200);
        state->cover = cover;
        cover->open();
    });
    state->timeoutTimer = new QTimer();
    state->timeoutTimer->setSingleShot(true);
    QObject::connect(state->timeoutTimer, &QTimer::timeout, close);
    state->showTimer->start(400);
    state->timeoutTimer->start(timeoutMs);
    return close;
}

}  // namespace hm
