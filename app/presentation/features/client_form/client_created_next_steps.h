#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

namespace hm {

// What to do after a client was created: a job for the client ("project"), the client's page ("detail")
// or back to the list ("list").
class ClientCreatedNextSteps : public QWidget {
public:
    explicit ClientCreatedNextSteps(std::function<void(const QString&)> onChoice, QWidget* parent = nullptr);

    // The modal dialog around it, which a click outside does not close; none when it was dismissed.
    static QCoro::Task<std::optional<QString>> ask(QWidget* context);
};

}  // namespace hm
