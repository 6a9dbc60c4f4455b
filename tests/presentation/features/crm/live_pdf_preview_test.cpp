#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QTest>

#include "presentation/features/crm/widgets/live_pdf_preview.h"
#include "support/sample_pdf.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// A builder whose documents name the round they were built in, and which can be told to take its time or
// to fail.
struct ScriptedPdfBuilder {
    int calls = 0;
    std::chrono::milliseconds delay{0};
    bool fail = false;

    LivePdfPreview::Builder builder() {
        return [this]() -> QCoro::Task<std::optional<QByteArray>> {
            const int round = ++calls;
            if (delay.count() > 0) co_await QCoro::sleepFor(delay);
            if (fail) throw std::runtime_error("no document");
            co_return test::samplePdf({QStringLiteral("Round %1").arg(round)});
        };
    }
};

struct LivePdfPreviewTest : ::testing::Test {
    ScriptedPdfBuilder script;
    QList<std::optional<QByteArray>> reported;
    std::unique_ptr<LivePdfPreview> preview;

    void open(std::chrono::milliseconds debounce) {
        preview = std::make_unique<LivePdfPreview>(
            script.builder(), QStringLiteral("quote_1042.pdf"), debounce,
            [this](const std::optional<QByteArray>& bytes) { reported << bytes; });
        preview->setPreviewInputs(QStringLiteral("detailed"));
        preview->resize(400, 500);
        preview->show();
        ASSERT_TRUE(
            test::waitUntil([this] { return preview->generation() == 1 && !preview->isBuilding(); }, 5000));
    }
};

TEST_F(LivePdfPreviewTest, QuickChangesCauseOneBuildAfterTheLastAndEqualInputsNone) {
    open(120ms);
    EXPECT_EQ(script.calls, 1);
    // The owner hears of every build's start without bytes, the first included.
    ASSERT_EQ(reported.size(), 2);
    EXPECT_FALSE(reported[0]);
    EXPECT_TRUE(reported[1]);

    preview->setPreviewInputs(QStringLiteral("detailed"));
    QTest::qWait(250);
    EXPECT_EQ(script.calls, 1);

    preview->setPreviewInputs(QStringLiteral("per_area"));
    QTest::qWait(40);
    preview->setPreviewInputs(QStringLiteral("total_only"));
    QTest::qWait(40);
    preview->setPreviewInputs(QStringLiteral("detailed"));
    QTest::qWait(60);
    EXPECT_EQ(script.calls, 1);  // still inside the debounce of the last change
    ASSERT_TRUE(
        test::waitUntil([this] { return preview->generation() == 2 && !preview->isBuilding(); }, 5000));
    EXPECT_EQ(script.calls, 2);
}

TEST_F(LivePdfPreviewTest, ChangesDuringABuildAddExactlyOneMoreRound) {
    open(20ms);
    script.delay = 250ms;
    preview->setPreviewInputs(QStringLiteral("a"));
    ASSERT_TRUE(test::waitUntil([this] { return preview->isBuilding(); }, 2000));
    EXPECT_EQ(script.calls, 2);
    preview->setPreviewInputs(QStringLiteral("b"));
    QTest::qWait(60);
    preview->setPreviewInputs(QStringLiteral("c"));
    QTest::qWait(60);
    EXPECT_TRUE(preview->isBuilding());
    ASSERT_TRUE(test::waitUntil([this] { return !preview->isBuilding(); }, 5000));
    EXPECT_EQ(script.calls, 3);
    EXPECT_EQ(preview->generation(), 2);
    // Only the last round's document is reported and shown.
    ASSERT_TRUE(reported.last());
    EXPECT_TRUE(reported.last()->size() > 0);
    EXPECT_EQ(*reported.last(), *preview->lastBytes());
}

TEST_F(LivePdfPreviewTest, AFailedBuildReplacesThePagesUntilTheNextGoodOne) {
    open(20ms);
    script.fail = true;
    preview->setPreviewInputs(QStringLiteral("broken"));
    ASSERT_TRUE(test::waitUntil([this] { return preview->lastBuildFailed(); }, 5000));
    EXPECT_FALSE(preview->lastBytes());
    EXPECT_FALSE(reported.last());
    auto* error = preview->findChild<QLabel*>(QStringLiteral("livePdfPreviewError"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), QStringLiteral("Error generating PDF"));

    script.fail = false;
    preview->setPreviewInputs(QStringLiteral("fixed"));
    ASSERT_TRUE(
        test::waitUntil([this] { return preview->generation() == 2 && !preview->isBuilding(); }, 5000));
    EXPECT_FALSE(error->isVisible());
    EXPECT_TRUE(preview->lastBytes());
}

}  // namespace
}  // namespace hm
