#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QWidget>
#include <exception>
#include <memory>

#include "data/json/json_fwd.h"
#include "presentation/shared/navigation/page_navigator.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// A job's material board as the backend assembles it: planned, ordered, delivered and in-the-shop
// quantities per line, late deliveries marked, and each line tied to a schedule task on request.
class JobMaterialsScreen : public QWidget {
public:
    JobMaterialsScreen(state::ProviderContainer& container, QString projectId, PageHandle page = {},
                       QWidget* parent = nullptr);
    ~JobMaterialsScreen() override;

    QCoro::Task<> load();
    // The task picked in a line's list; nothing is sent until the line is tied.
    void chooseTask(const QString& lineKey, const QString& taskId);
    // Sends the line's picked task; a line whose list was never changed sends nothing.
    QCoro::Task<> tie(QString lineKey);
    bool isBusy() const { return busy_; }

private:
    void render();
    QWidget* buildLine(const Json& line, const Json& tasks);

    state::ProviderContainer& container_;
    QString projectId_;
    QVBoxLayout* listHost_;
    struct Board;
    std::unique_ptr<Board> board_;
    std::exception_ptr failure_;
    QHash<QString, QString> pendingTasks_;
    bool busy_ = false;
};

}  // namespace hm
