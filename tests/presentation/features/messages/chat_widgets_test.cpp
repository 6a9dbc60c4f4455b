#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "l10n/app_localizations.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/features/messages/chat_input.h"
#include "presentation/features/messages/mention_overlay.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/features/messages/message_tab_strip.h"
#include "presentation/features/messages/system_message_line.h"
#include "presentation/theme/text_styles.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

class ChatWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en"))); }
};

QStringList boldRuns(const QString& text) {
    QStringList runs;
    for (const auto& [start, length] : MessageBubble::mentionSpans(text)) runs << text.mid(start, length);
    return runs;
}

TEST_F(ChatWidgetsTest, MentionRunsAreLettersJoinedBySingleBlanks) {
    struct Case {
        QString text;
        QStringList runs;
    };
    const Case cases[] = {
        {"Hi @Admins can you check", {"@Admins can you check"}},
        {"Hi @Admins, can you", {"@Admins"}},
        {"@Équipe", {"@Équipe"}},
        {"@crew2 now", {"@crew"}},
        {"mail me at ana@site", {"@site"}},
        {"no mention", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(boldRuns(c.text), c.runs) << c.text.toStdString();
    // Everything outside the runs stays text, never markup.
    EXPECT_EQ(MessageBubble::mentionMarkup("<b>x</b> @Ana"), "&lt;b&gt;x&lt;/b&gt; <b>@Ana</b>");
}

TEST_F(ChatWidgetsTest, FileSizesAndQuotePreviews) {
    const std::pair<qint64, const char*> sizes[] = {{512, "512 B"},         {1023, "1023 B"},
                                                    {1024, "1.0 KB"},       {1536, "1.5 KB"},
                                                    {1048575, "1024.0 KB"}, {1048576, "1.0 MB"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(MessageBubble::formatFileSize(bytes), text) << bytes;
    RepliedMessage quoted;
    quoted.type = "audio";
    EXPECT_EQ(MessageBubble::quotePreview(quoted), "🎵 Audio message");
    quoted.type = "file";
    EXPECT_EQ(MessageBubble::quotePreview(quoted), "📎 File");
    quoted.type = "text";
    quoted.content = "see you";
    EXPECT_EQ(MessageBubble::quotePreview(quoted), "see you");
}

Message bubbleMessage(MessageType type, MessageSendStatus status = MessageSendStatus::sent) {
    Message message;
    message.id = "m1";
    message.type = type;
    message.content = "Hello <b>there</b>";
    message.sendStatus = status;
    return message;
}

TEST_F(ChatWidgetsTest, AFailedOwnMessageOffersTheRetryAndOnlyThen) {
    struct Case {
        const char* what;
        bool isMe;
        MessageSendStatus status;
        bool retry;
    };
    const Case cases[] = {{"own failed", true, MessageSendStatus::failed, true},
                          {"own sending", true, MessageSendStatus::sending, false},
                          {"own sent", true, MessageSendStatus::sent, false},
                          {"someone else's failed", false, MessageSendStatus::failed, false}};
    for (const Case& c : cases) {
        int retried = 0;
        MessageBubble::Options options;
        options.message = bubbleMessage(MessageType::text, c.status);
        options.isMe = c.isMe;
        options.onRetry = [&] { ++retried; };
        MessageBubble bubble(options);
        EXPECT_EQ(test::findByName(&bubble, "messageRetry") != nullptr, c.retry) << c.what;
        bubble.retry();
        EXPECT_EQ(retried, c.retry ? 1 : 0) << c.what;
    }
}

TEST_F(ChatWidgetsTest, TextIsPlainAndASystemMessageIsALine) {
    MessageBubble::Options options;
    options.message = bubbleMessage(MessageType::text);
    MessageBubble bubble(options);
    auto* text = qobject_cast<QLabel*>(test::findByName(&bubble, "messageText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);

    options.message = bubbleMessage(MessageType::system);
    options.isMe = true;
    MessageBubble system(options);
    EXPECT_EQ(test::findByName(&system, "messageBubbleFrame"), nullptr);
    EXPECT_EQ(system.findChildren<SystemMessageLine*>().size(), 1);
}

TEST_F(ChatWidgetsTest, MentionTriggerAndSurvivingIds) {
    struct Trigger {
        QString text;
        int cursor;
        bool selection;
        std::optional<QString> query;
    };
    const Trigger triggers[] = {
        {"@", 1, false, QString()},
        {"hi @an", 6, false, "an"},
        {"line\n@Jo Sm", 11, false, "Jo Sm"},
        {"ana@site", 8, false, std::nullopt},
        {"@ana\nnext", 9, false, std::nullopt},
        {"hi @an", 2, false, std::nullopt},
        {"hi @an", 6, true, std::nullopt},
        {"", 0, false, std::nullopt},
    };
    for (const Trigger& t : triggers)
        EXPECT_EQ(ChatInput::mentionQuery(t.text, t.cursor, t.selection), t.query) << t.text.toStdString();

    const QList<ChatInput::TrackedMention> tracked = {
        {4, "Ann"}, {5, "Anna Lee"}, {4, "Ann"}, {8, "Admins"}, {9, "Admins"}};
    EXPECT_EQ(ChatInput::survivingMentionIds("hi @Anna Lee", tracked), std::vector<qint64>({4, 5}));
    EXPECT_EQ(ChatInput::survivingMentionIds("ping @Admins", tracked), std::vector<qint64>({8, 9}));
    EXPECT_EQ(ChatInput::survivingMentionIds("nobody here", tracked), std::nullopt);
}

TeamMember memberNamed(const QString& id, const QString& name, TeamRole role = TeamRole::member) {
    TeamMember member;
    member.id = "tm" + id;
    member.userId = id;
    member.role = role;
    TeamMemberUser user;
    user.id = id;
    user.name = name;
    member.user = user;
    return member;
}

TEST_F(ChatWidgetsTest, ChoosingAMemberReplacesOnlyThePartialNameAndSendsItsId) {
    std::optional<std::vector<qint64>> sentIds;
    QString sentText;
    ChatInput::Options options;
    options.enableMentions = true;
    options.mentionMembers =
        QList<TeamMember>{memberNamed("7", "Marina Costa"), memberNamed("12", "Bruno Dias")};
    options.currentUserId = "7";
    options.onSendText = [&](const QString& text, std::optional<std::vector<qint64>> ids) {
        sentText = text;
        sentIds = ids;
    };
    ChatInput input(options);
    input.show();
    input.setDraft("ask @Br about it");
    QTextCursor cursor = input.field()->textCursor();
    cursor.setPosition(7);
    input.field()->setTextCursor(cursor);
    ASSERT_TRUE(input.mentionsShown());
    // The signed-in user is never offered.
    EXPECT_EQ(MentionOverlay::matching({memberNamed("12", "Bruno Dias")}, "br").size(), 1);
    EXPECT_EQ(input.mentionOverlay()->list()->count(), 1);
    input.chooseMember(memberNamed("12", "Bruno Dias"));
    EXPECT_EQ(input.text(), "ask @Bruno Dias  about it");
    EXPECT_EQ(input.field()->textCursor().position(), 16);
    input.sendText();
    EXPECT_EQ(sentText, "ask @Bruno Dias  about it");
    EXPECT_EQ(sentIds, std::vector<qint64>({12}));
    EXPECT_TRUE(input.text().isEmpty());
}

TEST_F(ChatWidgetsTest, TheAdminGroupNeedsTwoActiveLeaders) {
    TeamMember blocked = memberNamed("3", "Cy", TeamRole::admin);
    blocked.isBlocked = true;
    const QList<TeamMember> members = {memberNamed("1", "Ana", TeamRole::owner),
                                       memberNamed("2", "Bo", TeamRole::admin), blocked,
                                       memberNamed("4", "Di")};
    EXPECT_EQ(MentionOverlay::adminGroup(members).size(), 2);
    MentionOverlay overlay(members, {});
    overlay.setQuery("ad");
    EXPECT_TRUE(overlay.list()->item(0)->text().startsWith("Admins"));
    overlay.setQuery("zz");
    EXPECT_EQ(overlay.list()->item(0)->text(), "No members found");
}

// A microphone that writes an empty file and hands it back when stopped.
class FakeRecorder : public DictationRecorder {
public:
    bool hasPermission() override { return true; }
    bool start(const QString& path, QString*) override {
        path_ = path;
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
    std::optional<double> amplitudeDbfs() override { return -20; }
    void stop(std::function<void(std::optional<QString>)> done) override { done(path_); }
    QString path_;
};

TEST_F(ChatWidgetsTest, ARecordingIsSentWithItsSecondsAndAnEarlyReleaseIsDropped) {
    const std::pair<int, const char*> clock[] = {{0, "00:00"}, {65, "01:05"}, {3600, "60:00"}};
    for (const auto& [seconds, text] : clock) EXPECT_EQ(ChatInput::formatDuration(seconds), text);

    QString sentPath;
    int sentSeconds = -1;
    ChatInput::Options options;
    options.enableVoice = true;
    options.onSendAudio = [&](const QString& path, int seconds) {
        sentPath = path;
        sentSeconds = seconds;
    };
    ChatInput::Hooks hooks;
    FakeRecorder* last = nullptr;
    hooks.makeRecorder = [&] {
        auto recorder = std::make_unique<FakeRecorder>();
        last = recorder.get();
        return recorder;
    };
    hooks.hasAudioInput = [] { return true; };
    ChatInput input(options, hooks);

    input.startRecording();
    ASSERT_TRUE(input.isRecording());
    EXPECT_TRUE(last->path_.startsWith(ChatInput::voiceNoteFolder()));
    for (int i = 0; i < 65; ++i) input.tickRecording();
    EXPECT_EQ(qobject_cast<QLabel*>(test::findByName(&input, "recordingTime"))->text(), "01:05");
    input.stopRecording();
    EXPECT_EQ(sentSeconds, 65);
    EXPECT_TRUE(QFile::exists(sentPath));
    QFile::remove(sentPath);

    sentSeconds = -1;
    input.startRecording();
    const QString early = last->path_;
    input.stopRecording();
    EXPECT_EQ(sentSeconds, -1);
    EXPECT_FALSE(QFile::exists(early));
}

TEST_F(ChatWidgetsTest, WithoutAnAudioInputTheMicrophoneSaysSo) {
    ChatInput::Options options;
    options.enableVoice = true;
    options.onSendAudio = [](const QString&, int) {};
    ChatInput::Hooks hooks;
    hooks.hasAudioInput = [] { return false; };
    ChatInput input(options, hooks);
    auto* mic = qobject_cast<QToolButton*>(test::findByName(&input, "micButton"));
    ASSERT_NE(mic, nullptr);
    EXPECT_FALSE(mic->isEnabled());
    EXPECT_EQ(mic->toolTip(), "No microphone found on this computer");
}

TEST_F(ChatWidgetsTest, TabsTakeShortNamesWhenTheFullOnesMissByOnePixel) {
    const QList<MessageTabStrip::Tab> full = {
        {"All", 100, "All"}, {"Live Chat", 0, "Live Chat"}, {"Subs & vendors", 99, "Subs & vendors"}};
    const QList<MessageTabStrip::Tab> compact = {
        {"All", 100, "All"}, {"Chat", 0, "Live Chat"}, {"Subs", 99, "Subs & vendors"}};
    const QFont label = textFont(TextRole::titleSmall);
    const QFont badge = textFont(TextRole::labelSmall, QFont::Bold);
    const int needed = MessageTabStrip::tabsWidth(full, label, badge);
    EXPECT_EQ(MessageTabStrip::tabsThatFit(full, compact, label, badge, needed).tabs[1].label, "Live Chat");
    EXPECT_EQ(MessageTabStrip::tabsThatFit(full, compact, label, badge, needed).labelPadding, 12);
    const MessageTabStrip::Choice narrow =
        MessageTabStrip::tabsThatFit(full, compact, label, badge, needed - 1);
    EXPECT_EQ(narrow.tabs[2].label, "Subs");
    EXPECT_EQ(narrow.labelPadding, 8);
    EXPECT_EQ(MessageTabStrip::badgeText(100), "99+");
    EXPECT_EQ(MessageTabStrip::badgeText(99), "99");
    // The badge is measured as it is shown.
    const QList<MessageTabStrip::Tab> hundred = {{"All", 100, "All"}};
    const QList<MessageTabStrip::Tab> hundredAndOne = {{"All", 101, "All"}};
    EXPECT_EQ(MessageTabStrip::tabsWidth(hundred, label, badge),
              MessageTabStrip::tabsWidth(hundredAndOne, label, badge));
}

}  // namespace
}  // namespace hm
