#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "core/state/provider_container.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/theme/hm_colors.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// A window with a message area; durations run 100 times faster so timing is checked for real.
class SnackBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(900, 600);
        host_ = SnackBarHost::install(&window_);
        window_.show();
        SnackBarHost::setTimeScaleForTesting(0.01);
    }
    void TearDown() override {
        SnackBarHost::setTimeScaleForTesting(1.0);
        SnackBarHelper::setHooks({});
    }
    QString shownText() const { return host_->current() ? host_->current()->text : QString(); }

    QWidget window_;
    SnackBarHost* host_ = nullptr;
};

TEST(SnackBarTiming, ReadableForGrowsWithTheTextBetweenFloorAndTenSeconds) {
    EXPECT_EQ(SnackBarHelper::readableFor(QString()), 3000);
    EXPECT_EQ(SnackBarHelper::readableFor(QString(), 4000), 4000);
    EXPECT_EQ(SnackBarHelper::readableFor(QString(20, u'x')), 3100);
    EXPECT_EQ(SnackBarHelper::readableFor(QString(20, u'x'), 4000), 4000);
    EXPECT_EQ(SnackBarHelper::readableFor(QString(100, u'x')), 9500);
    EXPECT_EQ(SnackBarHelper::readableFor(QString(107, u'x')), 10000);
    EXPECT_EQ(SnackBarHelper::readableFor(QString(400, u'x')), 10000);
}

TEST_F(SnackBarTest, EachKindHasItsColourIconAndDuration) {
    struct Case {
        std::function<void()> show;
        QRgb background;
        char16_t icon;
        int duration;
    };
    const QString text = QStringLiteral("Saved the <b>client</b>");
    const Case cases[] = {
        {[&] { SnackBarHelper::showSuccess(&window_, text); }, HmFixed::kSuccess, Glyph::checkCircleOutline,
         3340},
        {[&] { SnackBarHelper::showError(&window_, text); }, HmFixed::kDanger, Glyph::errorOutline, 4000},
        {[&] { SnackBarHelper::showWarning(&window_, text); }, HmFixed::kWarning, Glyph::warningAmber, 3340},
        {[&] { SnackBarHelper::showInfo(&window_, text, 1234); }, HmFixed::kInk, Glyph::infoOutline, 1234},
    };
    for (const Case& c : cases) {
        c.show();
        ASSERT_TRUE(host_->current());
        EXPECT_EQ(host_->current()->background.rgba(), c.background);
        EXPECT_EQ(host_->current()->icon, c.icon);
        EXPECT_EQ(host_->current()->durationMs, c.duration);
        EXPECT_TRUE(host_->current()->closeButton);
    }
    auto* label = test::findByName<QLabel>(&window_, QStringLiteral("SnackBarText"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
}

TEST_F(SnackBarTest, AMessageGoesAfterItsDurationButOneWithAnActionStays) {
    SnackBarHelper::showSuccess(&window_, QStringLiteral("Done"));
    EXPECT_TRUE(test::waitUntil([&] { return host_->current() == nullptr; }, 2000));
    int pressed = 0;
    SnackBarHelper::showSuccess(&window_, QStringLiteral("Deleted"), 100,
                                SnackBarAction{QStringLiteral("Undo"), [&] { ++pressed; }});
    QTest::qWait(60);
    EXPECT_EQ(shownText(), QStringLiteral("Deleted"));
    ASSERT_TRUE(test::clickText(&window_, QStringLiteral("Undo")));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(host_->current());
}

TEST_F(SnackBarTest, TheNextMessageReplacesTheCurrentOneIncludingLoading) {
    SnackBarHelper::showLoading(&window_, QStringLiteral("Uploading..."));
    EXPECT_TRUE(host_->current()->spinner);
    EXPECT_EQ(host_->current()->durationMs, 30000);
    EXPECT_FALSE(host_->current()->closeButton);
    SnackBarHelper::showSuccess(&window_, QStringLiteral("Uploaded"));
    EXPECT_EQ(shownText(), QStringLiteral("Uploaded"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_.findChildren<QFrame*>(QStringLiteral("SnackBar")).size(), 1);
}

TEST_F(SnackBarTest, ErrorsAreHeldBackRightAfterTheSameEmailPromptAndApiErrorsShowSixSeconds) {
    int noted = 0;
    SnackBarHelper::setHooks({[](const QString& text) { return text.contains(QStringLiteral("verify")); },
                              [&] { ++noted; },
                              [](std::exception_ptr error) {
                                  try {
                                      std::rethrow_exception(error);
                                  } catch (const std::exception& e) {
                                      return QString::fromUtf8(e.what());
                                  }
                              }});
    SnackBarHelper::showError(&window_, QStringLiteral("Please verify your e-mail"));
    EXPECT_FALSE(host_->current());
    EXPECT_EQ(noted, 0);
    SnackBarHelper::showActionFailure(&window_, std::make_exception_ptr(std::runtime_error("Quote locked")),
                                      QStringLiteral("Could not send"));
    EXPECT_EQ(shownText(), QStringLiteral("Quote locked"));
    EXPECT_EQ(host_->current()->durationMs, 6000);
    SnackBarHelper::showActionFailure(&window_, nullptr, QStringLiteral("Could not send"));
    EXPECT_EQ(shownText(), QStringLiteral("Could not send"));
    EXPECT_EQ(host_->current()->durationMs, 6000);
}

TEST_F(SnackBarTest, WithoutAMessageAreaOrContextNothingHappens) {
    QWidget bare;
    SnackBarHelper::showError(&bare, QStringLiteral("lost"));
    SnackBarHelper::showSuccess(nullptr, QStringLiteral("lost"));
    EXPECT_FALSE(host_->current());
}

TEST_F(SnackBarTest, AutoSaveReportsBecomeMessagesEvenWhenRepeated) {
    state::ProviderContainer container;
    AutoSaveToastListener listener(container, &window_);
    auto feedback = container.notifier(autoSaveFeedbackProvider);
    EXPECT_EQ(feedback->saved().sequence, 1);
    EXPECT_EQ(shownText(), QStringLiteral("Saved successfully"));
    EXPECT_EQ(host_->current()->durationMs, 2000);
    host_->hideCurrent();
    EXPECT_EQ(feedback->saved().sequence, 2);
    EXPECT_EQ(shownText(), QStringLiteral("Saved successfully"));
    feedback->failed(QString());
    EXPECT_EQ(shownText(), QStringLiteral("Error saving: "));
}

TEST_F(SnackBarTest, CopyPutsPlainTextOnTheClipboardAndConfirmsOnlyWhileTheContextLives) {
    ClipboardHelper::copy(&window_, QStringLiteral("INV-2042"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("INV-2042"));
    EXPECT_EQ(shownText(), QStringLiteral("Copied to clipboard"));
    EXPECT_EQ(host_->current()->durationMs, 2000);
    host_->hideCurrent();
    ClipboardHelper::copy(nullptr, QStringLiteral("portal link"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("portal link"));
    EXPECT_FALSE(host_->current());
}

}  // namespace
}  // namespace hm
