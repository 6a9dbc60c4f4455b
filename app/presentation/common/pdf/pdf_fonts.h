#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

namespace hm {

// The fonts a PDF document is written with: the application's own typeface, or the PDF writer's built-in
// font (a default QFont) when the regular face is missing.
struct PdfTheme {
    QFont base;
    QFont bold;
    QFont italic;
    QFont boldItalic;
    bool builtIn = true;
};

// Gives PDF documents the application's typeface from the font assets that ship with the program. Never
// fails: a missing or damaged file leaves that style to a present one, or the whole theme to the built-in
// font. Each face is read at most once per run; a face that could not be read is tried again next time.
class PdfFonts {
public:
    // Reads an asset ("assets/fonts/Roboto-Bold.ttf") or throws; replaceable for tests.
    using AssetLoader = std::function<QByteArray(const QString& assetPath)>;

    static PdfTheme loadTheme();
    static std::optional<QFont> loadTtf(const QString& assetPath);

    // An empty loader restores the program's assets.
    static void setAssetLoader(AssetLoader loader);
    // Empties the four slots.
    static void resetForTesting();
};

}  // namespace hm
