#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QImage>
#include <stdexcept>

#include "core/services/platform_image_picker.h"
#include "l10n/app_localizations.h"
#include "presentation/common/images/avatar_presets.h"
#include "presentation/common/images/entity_avatar_picker_sheet.h"

namespace hm {
namespace {

QByteArray encoded(const char* format) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

struct Upload {
    QString fileName;
    QString folder;
    QByteArray contentType;
};

class EntityAvatarPickerTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    void TearDown() override { AppLocalizations::clearCurrent(); }

    AvatarPickerServices services(std::optional<QByteArray> picked, bool uploadFails = false) {
        AvatarPickerServices s;
        s.pickAndCrop = [picked](QObject*) -> QCoro::Task<std::optional<QByteArray>> { co_return picked; };
        s.upload = [this, uploadFails](QByteArray, QString name, QString folder,
                                       QByteArray type) -> QCoro::Task<QString> {
            uploads.push_back({name, folder, type});
            if (uploadFails) throw std::runtime_error("Storage refused the file.");
            co_return QStringLiteral("https://files.example/") + name;
        };
        s.nowMs = [] { return qint64(1700000000123); };
        return s;
    }
    std::vector<Upload> uploads;
};

TEST_F(EntityAvatarPickerTest, UploadNamesFollowTheRecordAndTheRealPictureType) {
    const struct {
        const char* entity;
        const char* tag;
        QByteArray bytes;
        const char* fileName;
        const char* type;
    } cases[] = {
        {"Ana & Co.", "preset_3", encoded("PNG"), "ana___co__preset_3_1700000000123.png", "image/png"},
        {"", "upload", encoded("JPEG"), "_upload_1700000000123.jpg", "image/jpeg"},
        {"São Paulo Pools", "upload", encoded("PNG"), "s_o_paulo_pools_upload_1700000000123.png",
         "image/png"},
    };
    for (const auto& row : cases) {
        const AvatarUploadName name = avatarUploadName(
            QString::fromUtf8(row.entity), QString::fromLatin1(row.tag), 1700000000123, row.bytes);
        EXPECT_EQ(name.fileName, QString::fromLatin1(row.fileName)) << row.entity;
        EXPECT_EQ(name.contentType, QByteArray(row.type)) << row.entity;
    }
}

TEST_F(EntityAvatarPickerTest, PresetPictureIsADiscWithTransparentCorners) {
    const AvatarPreset preset = avatarPresets(AvatarEntityKind::supplier).first();
    QImage image;
    ASSERT_TRUE(image.loadFromData(renderAvatarPreset(preset), "PNG"));
    EXPECT_EQ(image.size(), QSize(256, 256));
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(image.pixel(253, 253)), 0);
    EXPECT_EQ(QColor(image.pixel(128, 12)).rgb(), preset.color.rgb());  // inside the disc, above the glyph
}

TEST_F(EntityAvatarPickerTest, PresetAndGalleryPathsUploadToTheKindsFolderAndReportTheUrl) {
    EntityAvatarPickerSheet sheet(AvatarEntityKind::account, QStringLiteral("Acme"), std::nullopt,
                                  services(encoded("JPEG")));
    EXPECT_FALSE(sheet.offersRemoval());
    QList<std::optional<QString>> chosen;
    QObject::connect(&sheet, &EntityAvatarPickerSheet::chosen,
                     [&](const std::optional<QString>& url) { chosen << url; });

    QCoro::waitFor(sheet.choosePreset(0));
    QCoro::waitFor(sheet.chooseFromGallery());
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].folder, QStringLiteral("account_avatars"));
    EXPECT_EQ(uploads[0].fileName, QStringLiteral("acme_preset_0_1700000000123.png"));
    EXPECT_EQ(uploads[1].contentType, QByteArray("image/jpeg"));
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1], QStringLiteral("https://files.example/acme_upload_1700000000123.jpg"));
    EXPECT_FALSE(sheet.isBusy());
}

TEST_F(EntityAvatarPickerTest, CancelFailureAndRemoval) {
    QList<std::optional<QString>> chosen;
    EntityAvatarPickerSheet cancelled(AvatarEntityKind::client, QStringLiteral("Bo"),
                                      QStringLiteral("https://x/a.png"), services(std::nullopt));
    QObject::connect(&cancelled, &EntityAvatarPickerSheet::chosen,
                     [&](const std::optional<QString>& url) { chosen << url; });
    QCoro::waitFor(cancelled.chooseFromGallery());
    EXPECT_TRUE(uploads.empty());
    EXPECT_TRUE(chosen.isEmpty());

    EntityAvatarPickerSheet failing(AvatarEntityKind::client, QStringLiteral("Bo"), std::nullopt,
                                    services(encoded("PNG"), true));
    QObject::connect(&failing, &EntityAvatarPickerSheet::chosen,
                     [&](const std::optional<QString>& url) { chosen << url; });
    QCoro::waitFor(failing.choosePreset(2));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_FALSE(failing.isBusy());
    EXPECT_FALSE(failing.busyPreset().has_value());

    ASSERT_TRUE(cancelled.offersRemoval());
    cancelled.removeAvatar();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_FALSE(chosen.first().has_value());
}

}  // namespace
}  // namespace hm
