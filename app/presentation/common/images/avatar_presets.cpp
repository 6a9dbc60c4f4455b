#include "presentation/common/images/avatar_presets.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "presentation/common/icons/icon_from_name.h"

namespace hm {

namespace {

// Material icon font code points.
constexpr char16_t kPerson = 0xe7fd, kPeople = 0xe7fb, kHome = 0xe88a, kBusiness = 0xe0af, kStore = 0xe8d1,
                   kWork = 0xe8f9, kStar = 0xe838, kFavorite = 0xe87d, kPets = 0xe91d, kPool = 0xeb48,
                   kApartment = 0xea40, kDomain = 0xe7ee, kBank = 0xe84f, kEco = 0xea35, kBolt = 0xea0b,
                   kBuild = 0xe869, kShipping = 0xe558, kFactory = 0xebbc, kInventory = 0xe1a1,
                   kConstruction = 0xea3c, kHandyman = 0xf10b, kWater = 0xe798;

QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

}  // namespace

QString avatarStorageFolder(AvatarEntityKind kind) {
    switch (kind) {
        case AvatarEntityKind::client:
            return QStringLiteral("client_avatars");
        case AvatarEntityKind::account:
            return QStringLiteral("account_avatars");
        case AvatarEntityKind::supplier:
            return QStringLiteral("supplier_logos");
    }
    return QStringLiteral("client_avatars");
}

const QList<AvatarPreset>& avatarPresets(AvatarEntityKind kind) {
    static const QList<AvatarPreset> clients{
        {rgb(0x1976D2), kPerson},   {rgb(0x388E3C), kPeople}, {rgb(0xF57C00), kHome},
        {rgb(0x7B1FA2), kFavorite}, {rgb(0xC2185B), kStar},   {rgb(0x00796B), kPets},
        {rgb(0x0288D1), kPool},     {rgb(0x5D4037), kEco},    {rgb(0x303F9F), kWork},
        {rgb(0x455A64), kBusiness}, {rgb(0xD32F2F), kBolt},   {rgb(0x15181B), kWater}};
    static const QList<AvatarPreset> accounts{
        {rgb(0x303F9F), kBusiness}, {rgb(0x00796B), kApartment}, {rgb(0x1976D2), kDomain},
        {rgb(0x5D4037), kBank},     {rgb(0x388E3C), kStore},     {rgb(0xF57C00), kWork},
        {rgb(0x7B1FA2), kStar},     {rgb(0x455A64), kFactory},   {rgb(0xC2185B), kPeople},
        {rgb(0x0288D1), kHome},     {rgb(0xD32F2F), kBolt},      {rgb(0x15181B), kEco}};
    static const QList<AvatarPreset> suppliers{
        {rgb(0x455A64), kFactory},  {rgb(0xF57C00), kShipping}, {rgb(0x5D4037), kInventory},
        {rgb(0x1976D2), kStore},    {rgb(0x388E3C), kEco},      {rgb(0xD32F2F), kConstruction},
        {rgb(0x7B1FA2), kHandyman}, {rgb(0x00796B), kBuild},    {rgb(0x0288D1), kWater},
        {rgb(0x303F9F), kBusiness}, {rgb(0xC2185B), kBolt},     {rgb(0x15181B), kWork}};
    switch (kind) {
        case AvatarEntityKind::client:
            return clients;
        case AvatarEntityKind::account:
            return accounts;
        case AvatarEntityKind::supplier:
            return suppliers;
    }
    return clients;
}

QByteArray renderAvatarPreset(const AvatarPreset& preset) {
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(preset.color);
    painter.drawEllipse(QRectF(0, 0, 256, 256));
    QFont font(iconFontFamily());
    font.setPixelSize(128);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 256, 256), Qt::AlignCenter, QString(QChar(preset.icon)));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

AvatarUploadName avatarUploadName(const QString& entityName, const QString& tag, qint64 epochMs,
                                  const QByteArray& bytes) {
    QString base = entityName;
    for (QChar& c : base)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) c = u'_';
    base = base.toLower();
    // The stored type follows the bytes: a cropped photo may be a JPEG while a preset is a PNG.
    QString extension = QStringLiteral("png");
    QByteArray type = "image/png";
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        extension = QStringLiteral("jpg");
        type = "image/jpeg";
    } else if (bytes.startsWith("GIF8")) {
        extension = QStringLiteral("gif");
        type = "image/gif";
    } else if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") {
        extension = QStringLiteral("webp");
        type = "image/webp";
    } else if (bytes.startsWith("BM")) {
        extension = QStringLiteral("bmp");
        type = "image/bmp";
    }
    return {base + u'_' + tag + u'_' + QString::number(epochMs) + u'.' + extension, type};
}

}  // namespace hm
