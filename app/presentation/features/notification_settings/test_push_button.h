#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

#include "core/network/http_response.h"

class QLabel;
class QPushButton;

namespace hm {

class AppLoader;

// Asks the backend to send a push to this user's device and shows what came back under the button. Its
// sending flag and last result live as long as the screen.
class TestPushButton : public QWidget {
public:
    explicit TestPushButton(std::function<QCoro::Task<HttpResponse>()> send, QWidget* parent = nullptr);

    QCoro::Task<> sendTest();
    bool isSending() const { return sending_; }
    const QString& resultText() const { return result_; }

    // The line shown for an answer's body: "✅ message (platform)"; throws when the body is no object.
    static QString successText(const HttpResponse& response);

private:
    void refresh();

    std::function<QCoro::Task<HttpResponse>()> send_;
    QPushButton* button_;
    AppLoader* loader_;
    QLabel* resultLabel_;
    bool sending_ = false;
    QString result_;
};

}  // namespace hm
