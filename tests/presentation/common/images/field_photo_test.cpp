#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QTemporaryDir>

#include "core/network/http_client.h"
#include "core/network/multipart_body.h"
#include "core/network/network_client_provider.h"
#include "core/network/request_options.h"
#include "core/offline/offline_sync_service.h"
#include "core/state/provider_container.h"
#include "core/storage/box_store.h"
#include "presentation/common/images/field_photo.h"
#include "support/fake_backend.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

QByteArray pngBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QCoro::Task<QString> queuePhoto(OfflineSyncService& service, QByteArray bytes) {
    MultipartBody body;
    body.addField("folder", "punch");
    MultipartBody::File file;
    file.name = "file";
    file.filename = QStringLiteral("crack.png");
    file.contentType = "image/png";
    file.data = std::move(bytes);
    body.addFile(std::move(file));
    RequestBody requestBody(std::move(body));
    std::optional<Options> options;
    QueryParameters query;
    QByteArray method("POST");
    QString path(QStringLiteral("/storage/upload"));
    auto call = service.request(std::move(method), std::move(path), std::move(requestBody),
                                std::move(options), std::move(query));
    const HttpResponse response = co_await std::move(call);
    co_return QString::fromStdString(response.data["data"]["url"].get<std::string>());
}

class FieldPhotoTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoxStore::closeForTesting();
        BoxStore::init(dir.filePath("boxes.sqlite"));
        HttpClient::Config config;
        config.baseUrl = backend.apiUrl();
        client = std::make_shared<HttpClient>(config);
    }
    void TearDown() override {
        setOfflineSyncServiceFactory({});
        service.reset();
        BoxStore::closeForTesting();
    }
    void install(bool enabled) {
        service = std::make_shared<OfflineSyncService>(
            client, enabled, OfflineSyncService::boxStoreOpener(backend.apiUrl()),
            [] { return std::optional<QString>(QStringLiteral("u1")); });
        service->setTimings(std::chrono::hours(1), std::chrono::hours(1));
        service->setIdentity("u1", "c9");
        setOfflineSyncServiceFactory(
            [this](state::Ref&) -> std::shared_ptr<OfflineRequestEngine> { return service; });
    }

    QTemporaryDir dir;
    test::FakeBackend backend;
    std::shared_ptr<HttpClient> client;
    std::shared_ptr<OfflineSyncService> service;
};

TEST_F(FieldPhotoTest, ShowsCapturedBytesOrTheRightPlaceholder) {
    install(true);
    QByteArray png = pngBytes(QSize(40, 30));
    auto queued = queuePhoto(*service, png);
    const QString captured = QCoro::waitFor(std::move(queued));
    ASSERT_TRUE(captured.startsWith(QLatin1String(FieldPhoto::kOfflinePrefix)));

    const struct {
        const char* what;
        QString url;
        FieldPhoto::Shown shown;
    } cases[] = {
        {"captured photo", captured, FieldPhoto::Shown::captured},
        {"index beyond the captured files", captured + QStringLiteral(":5"),
         FieldPhoto::Shown::offlinePlaceholder},
        {"operation record gone", QStringLiteral("offline-photo:missing"),
         FieldPhoto::Shown::offlinePlaceholder},
        {"backend photo never captured here", QStringLiteral("https://cdn.example/p.jpg"),
         FieldPhoto::Shown::network},
    };
    for (const auto& c : cases) {
        state::ProviderContainer container;
        FieldPhoto photo(container, c.url, 120, 90, ImageFit::cover);
        EXPECT_EQ(photo.shown(), c.shown) << c.what;
        const bool placeholder = c.shown == FieldPhoto::Shown::offlinePlaceholder;
        EXPECT_EQ(test::findByName(&photo, QStringLiteral("FieldPhotoOffline")) != nullptr, placeholder)
            << c.what;
    }
}

TEST_F(FieldPhotoTest, WithTheSwitchOffEverythingIsTheNetworkPicture) {
    install(false);
    state::ProviderContainer container;
    FieldPhoto photo(container, QStringLiteral("offline-photo:abc"), 64, std::nullopt, std::nullopt);
    EXPECT_EQ(photo.shown(), FieldPhoto::Shown::network);
    EXPECT_NE(test::findByName(&photo, QStringLiteral("FieldPhotoBroken")), nullptr);
    EXPECT_EQ(photo.findChild<QWidget*>(QStringLiteral("QvNetworkImage"))->size(), QSize(64, 64));
}

}  // namespace
}  // namespace hm
