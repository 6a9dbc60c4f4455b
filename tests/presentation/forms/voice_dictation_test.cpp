#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/media/dictation_level_meter.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/media/voice_dictation_button.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// A microphone that "records" a few bytes into the file it is given.
struct FakeRecorder : DictationRecorder {
    bool permitted = true;
    bool failStart = false;
    QByteArray audio = "AAC-bytes";
    double dbfs = -20;
    QString path;
    int stops = 0;

    bool hasPermission() override { return permitted; }
    bool start(const QString& p, QString* error) override {
        if (failStart) {
            *error = QStringLiteral("busy");
            return false;
        }
        path = p;
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(audio);
        return true;
    }
    std::optional<double> amplitudeDbfs() override { return dbfs; }
    void stop(std::function<void(std::optional<QString>)> done) override {
        ++stops;
        done(path);
    }
};

TEST(VoiceDictationButton, TranscriptJoinsThePresentText) {
    struct Case {
        const char* present;
        const char* joined;
    };
    for (const Case& c : {Case{"Hello", "Hello world"}, Case{"Hello ", "Hello world"},
                          Case{"Hello\n", "Hello\nworld"}, Case{"", "world"}}) {
        EXPECT_EQ(
            VoiceDictationButton::appendTranscript(QString::fromLatin1(c.present), QStringLiteral("world")),
            QString::fromLatin1(c.joined));
    }
    EXPECT_EQ(VoiceDictationButton::levelOf(-70), 0);
    EXPECT_EQ(VoiceDictationButton::levelOf(0), 1);
    EXPECT_EQ(VoiceDictationButton::levelOf(std::nullopt), 0);
    // Silence leaves a 2 px tick; a full level spans the height less 2; the newest bar is on the right.
    const QList<QLineF> bars = DictationLevelMeter::bars({0.0, 1.0}, 120, 28);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_DOUBLE_EQ(bars[0].length(), 2);
    EXPECT_DOUBLE_EQ(bars[1].length(), 26);
    EXPECT_DOUBLE_EQ(bars[1].x1(), 120 - 120.0 / 32 / 2);
}

struct Screen {
    QWidget window;
    QLineEdit* input = new QLineEdit;
    VoiceDictationButton* button = nullptr;
    std::shared_ptr<FakeRecorder> recorder = std::make_shared<FakeRecorder>();
    QList<QByteArray> sent;
    QList<std::optional<QString>> languages;
    std::optional<QString> answer = QStringLiteral("world");
    QTemporaryDir folder;

    Screen() {
        auto* column = new QVBoxLayout(&window);
        column->addSpacing(60);
        column->addWidget(input);
        VoiceDictationOptions options;
        options.target = input;
        options.recorder = recorder;
        options.folder = folder.path();
        options.transcribe = [this](QByteArray audio, std::optional<QString> language, auto done) {
            sent << audio;
            languages << language;
            done(answer);
        };
        button = new VoiceDictationButton(options);
        column->addWidget(button);
        window.resize(320, 200);
        SnackBarHost::install(&window);
        window.show();
    }
    QString message() {
        const SnackBarMessage* m = SnackBarHost::of(&window)->current();
        return m ? m->text : QString();
    }
};

TEST(VoiceDictationButton, RecordsTranscribesAndLeavesNoFileBehind) {
    Screen s;
    s.input->setText(QStringLiteral("Hello"));
    ASSERT_TRUE(test::click(s.button));
    EXPECT_EQ(s.button->phase(), VoiceDictationButton::Phase::recording);
    EXPECT_EQ(s.button->levels().size(), 32);
    EXPECT_TRUE(QFileInfo(s.recorder->path).fileName().startsWith(u"dictation_"));
    EXPECT_NE(QFileInfo(s.recorder->path).fileName(), QStringLiteral("dictation_XXXXXX.m4a"));
    ASSERT_TRUE(test::waitUntil([&] { return s.button->levels().last() > 0; }, 1000));
    EXPECT_NEAR(s.button->levels().last(), 35.0 / 55.0, 1e-9);
    ASSERT_NE(s.button->levelMeter(), nullptr);
    EXPECT_TRUE(s.button->levelMeter()->isVisible());

    ASSERT_TRUE(test::click(s.button));
    EXPECT_EQ(s.button->phase(), VoiceDictationButton::Phase::idle);
    EXPECT_EQ(s.sent, QList<QByteArray>{"AAC-bytes"});
    EXPECT_EQ(s.languages.first(), std::optional<QString>(QStringLiteral("en")));
    EXPECT_EQ(s.input->text(), QStringLiteral("Hello world"));
    EXPECT_EQ(s.input->cursorPosition(), s.input->text().size());
    EXPECT_FALSE(QFile::exists(s.recorder->path));
    EXPECT_FALSE(s.button->levelMeter()->isVisible());

    // The five-minute limit stops and transcribes like a press; a late second stop does nothing.
    ASSERT_TRUE(test::click(s.button));
    EXPECT_EQ(s.button->maxTimer()->interval(), 300000);
    s.button->maxTimer()->start(5);  // the limit, shortened
    ASSERT_TRUE(
        test::waitUntil([&] { return s.button->phase() == VoiceDictationButton::Phase::idle; }, 1000));
    s.button->stopAndTranscribe();
    EXPECT_EQ(s.recorder->stops, 2);
    EXPECT_EQ(s.input->text(), QStringLiteral("Hello world world"));
}

TEST(VoiceDictationButton, FailuresEndIdleWithAMessage) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> arrange;
        const char* message;
    };
    const QList<Case> cases{
        {"microphone refused", [](Screen& s) { s.recorder->permitted = false; },
         "Microphone permission denied"},
        {"recorder fails", [](Screen& s) { s.recorder->failStart = true; },
         "Speech recognition not available"},
        {"empty file", [](Screen& s) { s.recorder->audio.clear(); },
         "Could not transcribe the audio. Please try again."},
        {"no transcript", [](Screen& s) { s.answer.reset(); },
         "Could not transcribe the audio. Please try again."},
    };
    for (const Case& c : cases) {
        Screen s;
        s.input->setText(QStringLiteral("Keep me"));
        c.arrange(s);
        ASSERT_TRUE(test::click(s.button)) << c.what;
        if (s.button->phase() == VoiceDictationButton::Phase::recording) s.button->stopAndTranscribe();
        EXPECT_EQ(s.button->phase(), VoiceDictationButton::Phase::idle) << c.what;
        EXPECT_EQ(s.message(), QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(s.input->text(), QStringLiteral("Keep me")) << c.what;
    }
    Screen off;
    off.button->setDictationEnabled(false);
    EXPECT_FALSE(test::click(off.button)) << "shown, but cannot be pressed";
}

}  // namespace
}  // namespace hm
