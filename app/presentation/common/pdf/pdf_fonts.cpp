#include "presentation/common/pdf/pdf_fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QtEndian>
#include <array>
#include <stdexcept>

#include "core/log/debug_console.h"

namespace hm {
namespace {

struct Slot {
    const char* assetPath;
    QFont::Weight weight;
    QFont::Style style;
    std::optional<QFont> font;
};

std::array<Slot, 4>& fontSlots() {
    static std::array<Slot, 4> value{{
        {"assets/fonts/Roboto-Regular.ttf", QFont::Normal, QFont::StyleNormal, std::nullopt},
        {"assets/fonts/Roboto-Bold.ttf", QFont::Bold, QFont::StyleNormal, std::nullopt},
        {"assets/fonts/Roboto-Italic.ttf", QFont::Normal, QFont::StyleItalic, std::nullopt},
        {"assets/fonts/Roboto-BoldItalic.ttf", QFont::Bold, QFont::StyleItalic, std::nullopt},
    }};
    return value;
}

// Assets ship beside the program under data/; a Debian install may use the font package's copy instead.
QByteArray readProgramAsset(const QString& assetPath) {
    const QString fileName = QFileInfo(assetPath).fileName();
    const QStringList candidates{
        QCoreApplication::applicationDirPath() + QStringLiteral("/data/") + assetPath,
        QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/") + fileName,
    };
    for (const QString& candidate : candidates) {
        QFile file(candidate);
        if (file.open(QIODevice::ReadOnly)) return file.readAll();
    }
    throw std::runtime_error("Unable to load asset: " + assetPath.toStdString());
}

PdfFonts::AssetLoader& loader() {
    static PdfFonts::AssetLoader value;
    return value;
}

bool isFontSignature(quint32 tag) {
    return tag == 0x00010000u || tag == 0x74727565u /* true */ || tag == 0x4F54544Fu /* OTTO */ ||
           tag == 0x74746366u /* ttcf */;
}

const Slot* slotFor(const QString& assetPath) {
    for (const Slot& slot : fontSlots()) {
        if (assetPath == QLatin1String(slot.assetPath)) return &slot;
    }
    return nullptr;
}

}  // namespace

std::optional<QFont> PdfFonts::loadTtf(const QString& assetPath) {
    try {
        const QByteArray bytes = loader() ? loader()(assetPath) : readProgramAsset(assetPath);
        if (bytes.size() < 12) return std::nullopt;
        const quint32 tag = qFromBigEndian<quint32>(bytes.constData());
        if (!isFontSignature(tag)) {
            debugPrint(
                QStringLiteral("PdfFonts: %1 is not a font (%2 bytes, tag 0x%3) — using the built-in font")
                    .arg(assetPath)
                    .arg(bytes.size())
                    .arg(tag, 0, 16));
            return std::nullopt;
        }
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
        if (id < 0 || family.isEmpty()) throw std::runtime_error("the font engine could not read the file");
        QFont font(family);
        if (const Slot* slot = slotFor(assetPath)) {
            font.setWeight(slot->weight);
            font.setStyle(slot->style);
        }
        return font;
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("PdfFonts: failed to load %1: %2")
                       .arg(assetPath, QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

PdfTheme PdfFonts::loadTheme() {
    for (Slot& slot : fontSlots()) {
        if (!slot.font) slot.font = loadTtf(QString::fromLatin1(slot.assetPath));
    }
    const auto& [regular, bold, italic, boldItalic] = fontSlots();
    if (!regular.font) return PdfTheme{};
    return PdfTheme{
        *regular.font,
        bold.font.value_or(*regular.font),
        italic.font.value_or(*regular.font),
        boldItalic.font ? *boldItalic.font
        : italic.font   ? *italic.font
                        : bold.font.value_or(*regular.font),
        false,
    };
}

void PdfFonts::setAssetLoader(AssetLoader assetLoader) {
    loader() = std::move(assetLoader);
}

void PdfFonts::resetForTesting() {
    for (Slot& slot : fontSlots()) slot.font.reset();
}

}  // namespace hm
