#include "presentation/common/media/file_list_item.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kImage = 0xe3f4;      // image
constexpr char16_t kPdf = 0xe415;        // picture_as_pdf
constexpr char16_t kVideo = 0xe04b;      // videocam
constexpr char16_t kDocument = 0xe873;   // description
constexpr char16_t kFile = 0xe24d;       // insert_drive_file
constexpr char16_t kOpenInNew = 0xe89e;  // open_in_new
constexpr int kLongPressMs = 500;

QString textOf(const QVariantMap& file, const char* key) {
    const QVariant value = file.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

}  // namespace

FileIcon FileListItem::fileIconAndColor(const QString& mime) {
    if (mime.startsWith(u"image/")) return {kImage, QColor(0xFF00897B)};
    if (mime == u"application/pdf") return {kPdf, QColor(0xFFE53935)};
    if (mime.startsWith(u"video/")) return {kVideo, QColor(0xFFFB8C00)};
    for (const char* word : {"document", "word", "sheet", "excel"})
        if (mime.contains(QLatin1String(word))) return {kDocument, QColor(0xFF1E88E5)};
    return {kFile, QColor(0xFF757575)};
}

FileListItem::FileListItem(const QVariantMap& file, std::function<void()> onTap,
                           std::function<void()> onLongPress, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)), onLongPress_(std::move(onLongPress)) {
    for (const char* key : {"name", "original_name", "filename"}) {
        if (file.contains(QLatin1String(key)) && !file.value(QLatin1String(key)).isNull()) {
            title_ = textOf(file, key);
            break;
        }
    }
    if (title_.isNull()) title_ = QStringLiteral("File");
    subtitle_ = textOf(file, "human_size");
    const FileIcon icon = fileIconAndColor(textOf(file, "mime_type"));
    const HmColors& colors = hmColors(this);
    setObjectName(QStringLiteral("FileListItem"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#FileListItem { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"]))
            .arg(qRound(scaledRadius(this, 12))));
    if (onTap_ || onLongPress_) setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    auto* box = new QLabel(this);
    box->setPixmap(glyphPixmap(icon.glyph, 20, icon.color));
    box->setFixedSize(36, 36);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                           .arg(AppColors::css(AppColors::withAlpha(icon.color, 0.15)))
                           .arg(qRound(scaledRadius(this, 8))));
    row->addWidget(box);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(title_, this);
    title->setTextFormat(Qt::PlainText);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    styleLabel(title, TextRole::bodyMedium, colors[u"ink"], 500);
    texts->addWidget(title);
    auto* subtitle = new QLabel(subtitle_, this);
    subtitle->setTextFormat(Qt::PlainText);
    styleLabel(subtitle, TextRole::labelSmall, colors[u"muted"]);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    auto* open = new QLabel(this);
    open->setPixmap(glyphPixmap(kOpenInNew, 18, colors[u"muted"]));
    row->addWidget(open);
}

void FileListItem::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedAt_ = QDateTime::currentMSecsSinceEpoch();
}

void FileListItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressedAt_ < 0) return;
    const bool longPress = QDateTime::currentMSecsSinceEpoch() - pressedAt_ >= kLongPressMs;
    pressedAt_ = -1;
    if (!rect().contains(event->position().toPoint())) return;
    if (longPress && onLongPress_) {
        onLongPress_();
    } else if (!longPress && onTap_) {
        onTap_();
    }
}

}  // namespace hm
