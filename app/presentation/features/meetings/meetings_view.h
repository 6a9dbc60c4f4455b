#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

#include "data/json/json_value.h"
#include "presentation/features/meetings/meeting_editor.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// A job's meetings, newest as the server orders them, each opening the meeting editor; `canEdit` adds
// "New meeting" and lets the editor change things.
class MeetingsView : public QWidget {
public:
    using OpenEditor = std::function<QCoro::Task<void>(QWidget*, MeetingEditor::Args)>;

    MeetingsView(state::ProviderContainer& container, QString projectId, bool canEdit,
                 OpenEditor openEditor = {}, QWidget* parent = nullptr);

    QCoro::Task<void> load();
    QCoro::Task<void> open(std::optional<QString> id = std::nullopt);
    // The first meeting of each series, in list order.
    static QList<JsonValue> seriesOf(const QList<JsonValue>& meetings);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();

    state::ProviderContainer& container_;
    QString projectId_;
    bool canEdit_;
    OpenEditor openEditor_;
    std::optional<QList<JsonValue>> meetings_;
    std::exception_ptr error_;
    QPushButton* newMeeting_ = nullptr;
    QVBoxLayout* list_;
};

}  // namespace hm
