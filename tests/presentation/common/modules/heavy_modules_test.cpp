#include <gtest/gtest.h>

#include "support/child_run.h"
#include "support/qstring_printer.h"
#include "support/sample_pdf.h"
#include "support/widget_helpers.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "core/services/media_backend.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/modules/heavy_modules.h"
#include "presentation/common/modules/make_media_playback.h"
#include "presentation/common/modules/pdf_pages.h"
#include "presentation/common/pdf/print_prebuilt_pdf.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/embedded_web_page.h"
#include "presentation/features/crm/widgets/live_pdf_preview.h"

namespace hm {
namespace {

using Module = HeavyModules::Module;

// The file names of the shared libraries mapped into this process.
QStringList ownMappedLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList names;
    if (!maps.open(QIODevice::ReadOnly)) return names;
    static const QRegularExpression library(QStringLiteral("/([^/\\s]+\\.so[.0-9]*)$"));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = library.match(QString::fromLocal8Bit(line.trimmed()));
        if (match.hasMatch() && !names.contains(match.captured(1))) names << match.captured(1);
    }
    return names;
}

bool heavyLibraryMapped(const QString& prefix) {
    const QStringList names = ownMappedLibraries();
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return name.startsWith(prefix); });
}

// Every module is looked for in an empty folder: an installation that lacks the plug-in libraries.
class HeavyModulesMissing : public ::testing::Test {
protected:
    void SetUp() override { HeavyModules::setFolderForTesting(empty.path()); }
    void TearDown() override { HeavyModules::setFolderForTesting({}); }
    QString missingText(Module module) const { return HeavyModuleTexts::missing(uiTexts(), module); }

    QTemporaryDir empty;
};

TEST_F(HeavyModulesMissing, EachModuleNamesTheLibraryItLacks) {
    const struct {
        Module module;
        const char* file;
        bool loaded;
    } rows[] = {{Module::web, "web_module.so", HeavyModules::web() != nullptr},
                {Module::media, "media_module.so", HeavyModules::media() != nullptr},
                {Module::pdf, "pdf_module.so", HeavyModules::pdf() != nullptr}};
    for (const auto& row : rows) {
        EXPECT_FALSE(row.loaded) << row.file;
        EXPECT_EQ(HeavyModules::fileName(row.module), QString::fromLatin1(row.file));
        EXPECT_TRUE(HeavyModules::problem(row.module).contains(QString::fromLatin1(row.file)));
        EXPECT_TRUE(HeavyModules::problem(row.module).contains(empty.path()));
        EXPECT_TRUE(missingText(row.module).contains(QString::fromLatin1(row.file)));
    }
    EXPECT_EQ(EmbeddedWebPage::createView(EmbeddedWebPage::rules(EmbeddedWebPage::Kind::content), nullptr),
              nullptr);
}

TEST_F(HeavyModulesMissing, PdfViewsSayTheViewerIsMissingInPlaceOfThePages) {
    const QByteArray pdf = test::samplePdf({QStringLiteral("Quote Q-7")});
    PdfPreviewDialog dialog(pdf, QStringLiteral("Q-7.pdf"));
    dialog.resize(700, 800);
    dialog.show();
    EXPECT_EQ(dialog.pages(), nullptr);
    EXPECT_EQ(dialog.pageView(), nullptr);
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("PdfViewerMissing"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), missingText(Module::pdf));
    dialog.zoomIn();
    dialog.resetZoom();

    try {
        printPrebuiltPdf(pdf, QStringLiteral("Q-7"));
        ADD_FAILURE() << "printing without the viewer must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), missingText(Module::pdf));
    }

    // The live preview still hands the built document over; only its pages cannot be shown.
    std::optional<QByteArray> built;
    LivePdfPreview live([pdf]() -> QCoro::Task<std::optional<QByteArray>> { co_return pdf; },
                        QStringLiteral("Q-7.pdf"), std::chrono::milliseconds(10),
                        [&built](const std::optional<QByteArray>& bytes) { built = bytes; });
    live.resize(400, 500);
    live.show();
    ASSERT_TRUE(test::waitUntil([&] { return built.has_value(); }));
    EXPECT_EQ(*built, pdf);
    EXPECT_EQ(live.pages(), nullptr);
    auto* liveMessage = live.findChild<QLabel*>(QStringLiteral("livePdfPreviewViewerMissing"));
    ASSERT_NE(liveMessage, nullptr);
    EXPECT_TRUE(liveMessage->isVisible());
    EXPECT_EQ(liveMessage->text(), missingText(Module::pdf));
}

TEST_F(HeavyModulesMissing, TheMicrophoneAndPlayersSayThePlayerIsMissing) {
    std::unique_ptr<DictationRecorder> recorder = makeDeviceDictationRecorder();
    EXPECT_TRUE(recorder->hasPermission());
    QString error;
    EXPECT_FALSE(recorder->start(empty.filePath(QStringLiteral("note.m4a")), &error));
    EXPECT_EQ(error, missingText(Module::media));
    EXPECT_FALSE(recorder->amplitudeDbfs().has_value());
    bool stopped = false;
    recorder->stop([&](std::optional<QString> file) {
        stopped = true;
        EXPECT_FALSE(file.has_value());
    });
    EXPECT_TRUE(stopped);

    if (!mediaBackendAvailable())
        GTEST_SKIP() << "no media backend here: " << qPrintable(mediaBackendStatus().problem);
    MediaPlaybackRefusal refusal;
    EXPECT_EQ(makeMediaPlayback({}, nullptr, &refusal), nullptr);
    EXPECT_TRUE(refusal.moduleMissing);
    EXPECT_TRUE(refusal.problem.contains(QStringLiteral("media_module.so")));
}

// Which libraries a process has loaded is fixed by what it did before, so a fresh child run of this
// program shows a process that has used none of the modules yet.
constexpr char kFirstUseChildFlag[] = "HM_HEAVY_MODULES_FIRST_USE_CHILD";

TEST(HeavyModulesFirstUse, EachModuleLoadsWhenFirstUsed) {
    if (qEnvironmentVariableIsSet(kFirstUseChildFlag)) GTEST_SKIP() << "runs the child";
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "reads /proc";
#endif
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kFirstUseChildFlag), QStringLiteral("1"));
    const test::ChildRun child = test::runChildTests(QStringLiteral("HeavyModulesFirstUseChild.*"), env);
    ASSERT_TRUE(child.finished) << qPrintable(child.output);
    EXPECT_FALSE(child.crashed) << qPrintable(child.output);
    EXPECT_EQ(child.exitCode, 0) << qPrintable(child.output);
    EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(child.output);
}

TEST(HeavyModulesFirstUseChild, LoadsEachModuleOnItsFirstUseOnly) {
    if (!qEnvironmentVariableIsSet(kFirstUseChildFlag)) GTEST_SKIP() << "needs its parent's environment";
    // This program links the PDF library itself, to read back the PDFs it writes; the plug-ins it does not.
    for (const char* name :
         {"web_module.so", "media_module.so", "pdf_module.so", "libQt6WebEngineCore", "libQt6Multimedia"})
        EXPECT_FALSE(heavyLibraryMapped(QString::fromLatin1(name))) << name << " was loaded before any use";

    {
        PdfPreviewDialog dialog(test::samplePdf({QStringLiteral("One"), QStringLiteral("Two")}),
                                QStringLiteral("two.pdf"));
        ASSERT_NE(dialog.pages(), nullptr) << qPrintable(HeavyModules::problem(Module::pdf));
        EXPECT_EQ(dialog.pages()->pageCount(), 2);
    }
    EXPECT_TRUE(HeavyModules::isLoaded(Module::pdf));
    EXPECT_TRUE(heavyLibraryMapped(QStringLiteral("pdf_module.so")));
    EXPECT_FALSE(heavyLibraryMapped(QStringLiteral("media_module.so")));
    EXPECT_FALSE(heavyLibraryMapped(QStringLiteral("web_module.so")));

    if (mediaBackendAvailable()) {
        std::unique_ptr<MediaPlayback> player = makeMediaPlayback({}, nullptr);
        ASSERT_NE(player, nullptr) << qPrintable(HeavyModules::problem(Module::media));
        EXPECT_EQ(player->state(), MediaPlayback::State::stopped);
        EXPECT_TRUE(heavyLibraryMapped(QStringLiteral("media_module.so")));
        EXPECT_TRUE(heavyLibraryMapped(QStringLiteral("libQt6Multimedia")));
    }
    EXPECT_FALSE(heavyLibraryMapped(QStringLiteral("web_module.so")));

    // Starting the browser engine itself needs a sandbox this test run may not have; loading it does not.
    ASSERT_NE(HeavyModules::web(), nullptr) << qPrintable(HeavyModules::problem(Module::web));
    EXPECT_TRUE(heavyLibraryMapped(QStringLiteral("web_module.so")));
    EXPECT_TRUE(heavyLibraryMapped(QStringLiteral("libQt6WebEngineCore")));
}

}  // namespace
}  // namespace hm
