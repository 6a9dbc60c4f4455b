#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/services/storage_service.h"
#include "service_test_helpers.h"
#include "support/fake_backend.h"
#include "support/fake_backend_multipart.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

TEST(StorageContentTypeTest, ByExtensionInAnyCase) {
    const std::vector<std::pair<const char*, std::optional<QByteArray>>> cases = {
        {"/a/photo.JPG", "image/jpeg"},
        {"x.Pdf", "application/pdf"},
        {"report.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"notes.txt", std::nullopt},
        {"README", std::nullopt},
        {"clip.mov", "video/quicktime"},
    };
    for (const auto& [path, type] : cases) EXPECT_EQ(StorageService::getContentType(path), type) << path;
}

// The part of that form field name; the multipart encoder decides the order of fields and files.
test::MultipartPart part(const test::RecordedRequest& request, const QString& name) {
    for (const auto& p : test::parseMultipart(request))
        if (p.name == name) return p;
    return {};
}

class StorageServiceTest : public ::testing::Test {
protected:
    StorageService withToken(std::optional<QString> token) {
        return StorageService(backend.apiUrl(),
                              [token]() -> QCoro::Task<std::optional<QString>> { co_return token; });
    }

    test::FakeBackend backend;
    const QString upload = "/api/v1/storage/upload";
};

TEST_F(StorageServiceTest, OnlyTokenAndAcceptGoWithTheUpload) {
    backend.on("POST", upload,
               Answer::rawJson(R"({"data": {"url": "https://cdn/x.png"}, "url": "https://cdn/top"})", 201));
    auto storage = withToken("tok");
    EXPECT_EQ(test::runTask(storage.uploadBytes("PNGDATA", "x.png", "safety", QByteArray("image/png"))).value,
              std::optional<QString>("https://cdn/x.png"));
    const auto request = backend.lastRequest();
    EXPECT_EQ(request.header("Authorization"), "Bearer tok");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_FALSE(request.hasHeader("X-Screen"));
    ASSERT_EQ(test::parseMultipart(request).size(), 2);
    EXPECT_EQ(part(request, "file").filename, "x.png");
    EXPECT_EQ(part(request, "file").contentType, "image/png");
    EXPECT_EQ(part(request, "file").data, "PNGDATA");
    EXPECT_EQ(part(request, "folder").data, "safety");

    auto anonymous = withToken(std::nullopt);
    backend.on("POST", upload, Answer::rawJson(R"({"url": "https://cdn/top"})"));
    EXPECT_EQ(test::runTask(anonymous.uploadBytes("b", "inv.pdf", "invoices")).value,
              std::optional<QString>("https://cdn/top"));
    EXPECT_FALSE(backend.lastRequest().hasHeader("Authorization"));
    EXPECT_EQ(part(backend.lastRequest(), "file").contentType, "application/octet-stream");
}

TEST_F(StorageServiceTest, AnswersWithoutAUsableUrlFail) {
    auto storage = withToken("tok");
    backend.on("POST", upload,
               QList<Answer>{Answer::rawJson(R"({"data": {}})"), Answer::rawJson(R"({"data": {"url": ""}})"),
                             Answer::rawJson(R"({"url": 5})"), Answer::error(413, "too big")});
    test::ConsoleLines console;
    EXPECT_TRUE(test::runTask(storage.uploadBytes("b", "a.jpg", "punch")).error.has_value());
    EXPECT_TRUE(test::runTask(storage.uploadBytes("b", "a.jpg", "punch")).error.has_value());  // empty URL
    EXPECT_TRUE(test::runTask(storage.uploadBytes("b", "a.jpg", "punch")).error.has_value());
    const auto refused = test::runTask(storage.uploadBytes("b", "a.jpg", "punch"));
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(*refused.error, R"(Erro no upload: 413 - {"message":"too big"})");
    EXPECT_EQ(backend.requestsTo("POST", upload).size(), 4);  // none resent
    backend.on("POST", upload, Answer::drop());
    EXPECT_TRUE(test::runTask(storage.uploadBytes("b", "a.jpg", "punch")).error.has_value());
    EXPECT_TRUE(console.contains("❌ Erro no upload de bytes: "));
}

TEST_F(StorageServiceTest, PathUploadsPreferThePathInsideData) {
    auto storage = withToken("tok");
    backend.on("POST", upload,
               QList<Answer>{Answer::rawJson(R"({"data": {"path": "checks/1.jpg"}})"),
                             Answer::rawJson(R"({"data": {"path": ""}, "path": "top.jpg"})"),
                             Answer::error(500, "x")});
    EXPECT_EQ(test::runTask(storage.uploadBytesReturningPath("b", "image/jpeg", "1.jpg")).value,
              std::optional<QString>("checks/1.jpg"));
    EXPECT_EQ(part(backend.lastRequest(), "folder").data, "check_photos");
    EXPECT_EQ(test::runTask(storage.uploadBytesReturningPath("b", "image/jpeg", "1.jpg")).error,
              std::optional<std::string>("Upload response has no path"));
    EXPECT_EQ(test::runTask(storage.uploadBytesReturningPath("b", "image/jpeg", "1.jpg")).error,
              std::optional<std::string>(R"(Upload failed: 500 - {"message":"x"})"));
}

TEST_F(StorageServiceTest, ProfilePicturesGoFromDiskWithTheirMetadata) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ME.JPG");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpegbytes");
    file.close();
    backend.on("POST", upload, Answer::rawJson(R"({"data": {"url": "https://cdn/me.jpg"}})"));
    auto storage = withToken("tok");
    EXPECT_EQ(test::runTask(storage.uploadImage("avatar.jpg", path)).value,
              std::optional<QString>("https://cdn/me.jpg"));
    const auto request = backend.lastRequest();
    EXPECT_EQ(test::parseMultipart(request).size(), 3);
    EXPECT_EQ(part(request, "file").contentType, "image/jpeg");
    EXPECT_EQ(part(request, "file").data, "jpegbytes");
    EXPECT_EQ(part(request, "folder").data, "user_profiles");
    EXPECT_EQ(part(request, "metadata").data, R"({"maxWidth":"512","maxHeight":"512","quality":"85"})");

    test::ConsoleLines console;
    EXPECT_TRUE(test::runTask(storage.uploadImage("a.jpg", dir.filePath("missing.jpg"))).error.has_value());
    EXPECT_TRUE(console.contains("❌ Erro no upload de imagem: "));
}

}  // namespace
}  // namespace hm
