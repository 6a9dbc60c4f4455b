#include "presentation/features/project_files/file_list_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/project_files/project_files_glyphs.h"
#include "presentation/features/project_files/staged_remove_button.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

struct FileKind {
    QStringList extensions;
    char16_t icon;
    QRgb color;
};

const QList<FileKind>& fileKinds() {
    static const QList<FileKind> kinds = {
        {{QStringLiteral("pdf")}, Glyph::pictureAsPdf, 0xFFBF2E28},
        {{QStringLiteral("doc"), QStringLiteral("docx")}, Glyph::description, 0xFF1E5DA3},
        {{QStringLiteral("xls"), QStringLiteral("xlsx")}, Glyph::tableChart, 0xFF2B7A48},
        {{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
          QStringLiteral("webp")},
         Glyph::image,
         0xFF2196F3},
        {{QStringLiteral("dwg"), QStringLiteral("dxf")}, Glyph::architecture, 0xFF7B1FA2},
        {{QStringLiteral("zip"), QStringLiteral("rar"), QStringLiteral("7z")}, Glyph::folderZip, 0xFFFFC107},
    };
    return kinds;
}

const FileKind* kindOf(const QString& name) {
    const QString ext = FileListTile::extension(name);
    for (const FileKind& kind : fileKinds())
        if (kind.extensions.contains(ext)) return &kind;
    return nullptr;
}

// The picture scaled to cover a square of `side`, cut to it with rounded corners.
QPixmap coverSquare(const QImage& image, int side, qreal radius) {
    const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap out(side, side);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, side, side), radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(QPoint((side - scaled.width()) / 2, (side - scaled.height()) / 2), scaled);
    return out;
}

}  // namespace

FileListTile::FileListTile(const StagedFile& file, std::function<void()> onRemove, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("stagedFileTile"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    setStyleSheet(
        QStringLiteral("#stagedFileTile { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(scheme.surfaceContainerHighest.name(), scheme.outlineVariant.name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(0);
    row->addWidget(thumbnail(file));
    row->addSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new ElidedLabel(file.name);
    name->setObjectName(QStringLiteral("stagedFileName"));
    styleLabel(name, TextRole::bodyMedium);
    auto* size = new QLabel(humanSize(file.bytes.size()));
    size->setObjectName(QStringLiteral("stagedFileSize"));
    styleLabel(size, TextRole::bodySmall, scheme.onSurfaceVariant);
    texts->addWidget(name);
    texts->addWidget(size);
    row->addLayout(texts, 1);
    row->addWidget(stagedRemoveButton(QStringLiteral("removeStagedFile"), std::move(onRemove)));
}

QWidget* FileListTile::thumbnail(const StagedFile& file) {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("stagedFileThumbnail"));
    label->setFixedSize(40, 40);
    label->setAlignment(Qt::AlignCenter);
    if (isImage(file.name)) {
        const QImage picture = QImage::fromData(file.bytes);
        if (!picture.isNull()) {
            label->setPixmap(coverSquare(picture, 40, 4));
            label->setProperty("picture", true);
            return label;
        }
    }
    QColor color = fileColor(file.name);
    if (!color.isValid()) color = AppTheme::current().scheme.onSurfaceVariant;
    label->setPixmap(glyphPixmap(fileIcon(file.name), 24, color));
    return label;
}

QString FileListTile::humanSize(qint64 size) {
    if (size < 1024) return QString::number(size) + QStringLiteral(" B");
    if (size < 1024 * 1024) return QString::number(double(size) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return QString::number(double(size) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

QString FileListTile::extension(const QString& name) {
    return name.mid(name.lastIndexOf(u'.') + 1).toLower();
}

bool FileListTile::isImage(const QString& name) {
    const FileKind* kind = kindOf(name);
    return kind && kind->icon == Glyph::image;
}

char16_t FileListTile::fileIcon(const QString& name) {
    const FileKind* kind = kindOf(name);
    return kind ? kind->icon : Glyph::insertDriveFile;
}

QColor FileListTile::fileColor(const QString& name) {
    const FileKind* kind = kindOf(name);
    return kind ? QColor::fromRgba(kind->color) : QColor();
}

}  // namespace hm
