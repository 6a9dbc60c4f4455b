#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>

#include "presentation/common/images/network_image_cache.h"
#include "presentation/features/projects_board/retryable_network_thumbnail.h"

namespace hm {
namespace {

TEST(RetryableNetworkThumbnailTest, TheRingFillsWithAKnownSizeSpinsWithoutOneAndGoesWithTheAnswer) {
    // An address from the documentation range never answers, so the download stays open to be told about.
    const QString url = QStringLiteral("http://192.0.2.1/drawings/slow.png");
    NetworkImageCache::instance().evict(url);
    RetryableNetworkThumbnail thumbnail(url);
    EXPECT_EQ(thumbnail.phase(), RetryableNetworkThumbnail::Phase::loading);
    EXPECT_FALSE(thumbnail.progress()) << "nothing received yet";
    const struct {
        qint64 received;
        qint64 total;
        std::optional<double> share;
    } steps[] = {{0, 400, 0.0},   {100, 400, 0.25},       {400, 400, 1.0},
                 {500, 400, 1.0}, {300, 0, std::nullopt}, {300, -1, std::nullopt}};
    for (const auto& step : steps) {
        thumbnail.showDownloadProgress(step.received, step.total);
        EXPECT_EQ(thumbnail.progress(), step.share) << step.received << " of " << step.total;
    }
    thumbnail.grab();  // paints the spinner without trouble

    const QString cachedUrl = QStringLiteral("https://example.test/drawings/ready.png");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    NetworkImageCache::instance().insert(cachedUrl, picture);
    RetryableNetworkThumbnail ready(cachedUrl);
    ready.showDownloadProgress(10, 40);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ready.phase() == RetryableNetworkThumbnail::Phase::loaded; }, 2000));
    EXPECT_FALSE(ready.progress()) << "the ring goes with the answer";
    ready.showDownloadProgress(20, 40);
    EXPECT_FALSE(ready.progress()) << "a late progress report does not bring it back";
    EXPECT_TRUE(ready.retryButton()->isHidden());
    NetworkImageCache::instance().evict(cachedUrl);
}

}  // namespace
}  // namespace hm
