#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/message.h"
#include "data/models/team_member.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;
class QStackedWidget;

namespace hm {

class DictationRecorder;
class MentionOverlay;

// The one composer of every chat: text (Enter sends, Shift+Enter starts a new line), an answered message
// above it, "@" mentions of the team with the mentioned ids sent along, a photo from the attachment button,
// and voice notes while the microphone is held (released early it only says how to record). It never
// talks to the backend: the owner's callbacks do.
class ChatInput : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::function<void(const QString& text, std::optional<std::vector<qint64>> mentionedUserIds)>
            onSendText;
        std::function<void(const QString& imagePath)> onSendImage;
        std::function<void(const QString& audioPath, int seconds)> onSendAudio;
        std::function<void()> onChanged;
        std::function<void()> onCancelReply;
        bool enableVoice = false;
        bool enableAttachments = false;
        bool enableMentions = false;
        std::optional<QList<TeamMember>> mentionMembers;
        std::optional<QString> currentUserId;
        QString hintText;
    };
    struct Hooks {
        // The picked image's path; none when cancelled.
        std::function<QCoro::Task<std::optional<QString>>(QWidget*)> pickImage;
        std::function<std::unique_ptr<DictationRecorder>()> makeRecorder;
        // Whether the computer has an audio input at all.
        std::function<bool()> hasAudioInput;
    };
    struct TrackedMention {
        qint64 userId = 0;
        QString name;
    };

    explicit ChatInput(Options options, Hooks hooks = {}, QWidget* parent = nullptr);
    ~ChatInput() override;

    void setReplyingTo(const std::optional<Message>& message);
    void setMentionMembers(const QList<TeamMember>& members);
    void setCurrentUserId(const QString& userId) { options_.currentUserId = userId; }
    // Puts a text back into the field (a draft the owner kept), cursor at its end.
    void setDraft(const QString& text);
    QString text() const;
    void sendText();
    bool mentionsShown() const { return mentionOverlay_ != nullptr; }
    MentionOverlay* mentionOverlay() const { return mentionOverlay_; }
    QPlainTextEdit* field() const { return field_; }
    bool isRecording() const { return recording_; }
    int recordingSeconds() const { return recordingSeconds_; }
    void startRecording();
    void stopRecording(bool cancel = false);
    // One second of recording passed (the timer calls it).
    void tickRecording();
    void chooseMember(const TeamMember& member);
    void chooseGroup(const QString& label, const QList<TeamMember>& members);

    // What follows an "@" that opens the suggestions: the "@" at the start or after a blank or a line
    // break, the cursor after it with nothing selected, no line break in between.
    static std::optional<QString> mentionQuery(const QString& text, int cursor, bool hasSelection);
    // The ids of the tracked mentions whose "@name" is still in the text, each once; none when no mention
    // survives.
    static std::optional<std::vector<qint64>> survivingMentionIds(const QString& text,
                                                                  const QList<TrackedMention>& tracked);
    // "00:00", "01:05", "60:00".
    static QString formatDuration(int seconds);
    // The private folder of voice notes waiting to be sent.
    static QString voiceNoteFolder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextChanged();
    void updateMentions();
    void hideMentions();
    void refreshActions();
    void showRecordingRow(bool shown);
    QCoro::Task<void> pickImage();
    void replaceMentionQuery(const QString& label);

    Options options_;
    Hooks hooks_;
    QWidget* replyBanner_ = nullptr;
    QLabel* replyName_ = nullptr;
    QLabel* replyPreview_ = nullptr;
    MentionOverlay* mentionOverlay_ = nullptr;
    QStackedWidget* rows_;
    QPlainTextEdit* field_;
    QToolButton* attach_ = nullptr;
    QToolButton* send_;
    QToolButton* mic_ = nullptr;
    QLabel* timerText_ = nullptr;
    QLabel* cancelHint_ = nullptr;
    QList<TrackedMention> tracked_;
    std::unique_ptr<DictationRecorder> recorder_;
    QTimer recordingTimer_;
    QTimer holdTimer_;
    bool recording_ = false;
    bool willCancel_ = false;
    bool micHeld_ = false;
    int recordingSeconds_ = 0;
    int pressX_ = 0;
};

}  // namespace hm
