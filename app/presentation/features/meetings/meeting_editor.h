#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QSet>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/json/json_value.h"
#include "presentation/features/meetings/meeting_people.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class MeetingsDataSource;

// One meeting of a job: type or series, date, agenda, minutes, who attended, the action items and the
// minutes as PDF per attendee language. A new meeting is created by Save; an existing one saves itself
// 700 ms after the last change. Leaving sends a change still waiting for its save and reports when that
// fails, so an edit made just before closing is never lost silently.
class MeetingEditor : public QWidget {
public:
    struct Args {
        QString projectId;
        bool canEdit = false;
        std::optional<QString> meetingId;
        // For each series, the first meeting of it in the list.
        QList<JsonValue> series;
    };
    using DatePicker = std::function<std::optional<QDate>(QWidget*, QDate initial)>;
    static constexpr int kAutosaveDelayMs = 700;

    MeetingEditor(state::ProviderContainer& container, Args args, DatePicker picker = {},
                  QWidget* parent = nullptr);

    // Shows the editor as a page over the window and returns once it is closed and flushed.
    static QCoro::Task<void> open(QWidget* context, state::ProviderContainer& container, Args args);

    QCoro::Task<void> load();
    // True when saved; a failure shows the save error unless `quiet`.
    QCoro::Task<bool> persist(bool quiet = false);
    QCoro::Task<void> addItem();
    QCoro::Task<void> markDone(QString itemId);
    QCoro::Task<void> pdf(QString language);
    // Sends a pending autosave now; its failure is reported on `reportTo` (the editor is going away).
    QCoro::Task<void> flush(QWidget* reportTo);
    void pickDate(bool due);

    bool exists() const { return meeting_.has_value(); }
    bool busy() const { return busy_; }
    bool autosavePending() const;
    const QString& clientToken() const { return clientToken_; }

private:
    using Change = std::function<QCoro::Task<Json>(const MeetingsDataSource&, const QString& meetingId)>;

    // Sends one change, then shows the meeting as the server keeps it; true once the change went through.
    QCoro::Task<bool> changeAndReload(Change change);
    void apply(const Json& meeting);
    void rebuild();
    void setBusy(bool busy);
    void schedule();
    Json fields() const;
    QWidget* seriesChoice();
    QWidget* typeChoice();
    QWidget* attendeeGroup(const QString& kind);
    QWidget* actionItems();
    QWidget* pdfButtons();
    QString mt(const char* key) const;

    state::ProviderContainer& container_;
    Args args_;
    DatePicker picker_;
    QString clientToken_;
    QDate date_;
    QString type_ = QStringLiteral("oac");
    std::optional<QString> seriesId_;
    std::optional<QString> owner_;
    std::optional<QDate> due_;
    std::optional<JsonValue> directory_;
    QList<MeetingPerson> people_;
    std::optional<JsonValue> meeting_;
    QSet<QString> attendees_;
    std::exception_ptr loadError_;
    bool busy_ = false;
    QTimer* autosave_;
    QLabel* title_;
    QStackedWidget* body_;
    QLineEdit* seriesTitle_;
    QPlainTextEdit* agenda_;
    QPlainTextEdit* minutes_;
    QLineEdit* itemBody_;
    QVBoxLayout* dynamic_;
    QPushButton* save_;
};

}  // namespace hm
