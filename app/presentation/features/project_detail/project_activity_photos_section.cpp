#include "presentation/features/project_detail/project_activity_photos_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/utils/contact_links.h"
#include "core/utils/date_format_context.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/network_image_cache.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_holders.h"
#include "presentation/features/project_detail/project_detail_glyphs.h"
#include "presentation/features/project_detail/project_section_body.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

// One 100 × 100 photo, cropped to cover, with rounded corners; grey with a spinner while it loads and a
// broken-picture mark when it cannot be loaded.
class ActivityPhotoThumbnail : public QWidget {
public:
    ActivityPhotoThumbnail(const QString& url, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ActivityPhotoThumbnail"));
        setFixedSize(100, 100);
        setCursor(Qt::PointingHandCursor);
        if (url.isEmpty()) {
            failed_ = true;
            return;
        }
        spinner_ = new AppLoader(20, {}, {}, this);
        spinner_->setGeometry(40, 40, 20, 20);
        NetworkImageCache::instance().load(url, this, [this](const QImage& image) {
            if (spinner_) spinner_->hide();
            image_ = image;
            failed_ = image.isNull();
            update();
        });
    }
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        if (onTap) onTap();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(rect(), 12, 12);
        p.setClipPath(clip);
        if (image_.isNull()) {
            p.fillRect(rect(), QColor(0xEE, 0xEE, 0xEE));
            if (failed_) p.drawPixmap(38, 38, glyphPixmap(Glyph::brokenImage, 24, QColor(0x9E, 0x9E, 0x9E)));
            return;
        }
        const QImage scaled = image_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawImage(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    }

private:
    QImage image_;
    bool failed_ = false;
    AppLoader* spinner_ = nullptr;
};

QString photoGroupLabel(const ProjectActivityPhotoGroup& group) {
    QString label = group.typeLabel.value_or(group.type);
    if (group.scheduledDate) {
        const QString tag = uiTexts().locale().languageCode;
        label += QStringLiteral(" — ") +
                 date_text::withSkeleton(group.scheduledDate->toQDateTime(), tag, QStringLiteral("yMMMMd"));
    }
    return label;
}

QWidget* activityPhotoGroup(const ProjectActivityPhotoGroup& group, const ProjectDetailHooks& hooks,
                            QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("ActivityPhotoGroup"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(box);
    icon->setPixmap(glyphPixmap(Glyph::event, 18, AppTheme::current().scheme.primary));
    header->addWidget(icon);
    auto* label = new QLabel(box);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::labelLarge, {}, QFont::DemiBold);
    label->setText(label->fontMetrics().elidedText(photoGroupLabel(group), Qt::ElideRight, 300));
    header->addWidget(label, 1);
    auto* count = new QLabel(QString::number(group.photos.size()), box);
    styleLabel(count, TextRole::labelMedium, AppTheme::current().scheme.onSurfaceVariant);
    header->addWidget(count);
    auto* open = new QToolButton(box);
    open->setIcon(glyphIcon(Glyph::openInNew, 16, AppTheme::current().scheme.onSurfaceVariant));
    open->setToolTip(uiText(&L::viewDetails, "View Details"));
    open->setAutoRaise(true);
    const QString activityId = group.activityId;
    QObject::connect(open, &QToolButton::clicked, box, [hooks, activityId] {
        if (hooks.push) hooks.push(QStringLiteral("/calendar/activity/") + activityId);
    });
    header->addWidget(open);
    column->addLayout(header);
    auto* strip = new QScrollArea(box);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setFixedHeight(116);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    for (const ActivityPhoto& photo : group.photos) {
        const QString url = photo.thumbnailUrl.value_or(photo.url.value_or(QString()));
        auto* thumbnail = new ActivityPhotoThumbnail(url, row);
        const QString full = photo.url.value_or(url);
        // The picture opens in the browser; only web addresses are opened.
        thumbnail->onTap = [full] { contact_links::launchWebUri(QUrl(full)); };
        line->addWidget(thumbnail);
    }
    line->addStretch(1);
    strip->setWidget(row);
    strip->setWidgetResizable(true);
    column->addWidget(strip);
    return box;
}

}  // namespace

ProjectActivityPhotosSection::ProjectActivityPhotosSection(state::ProviderContainer& container,
                                                           QString projectId, ProjectDetailHooks hooks,
                                                           QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ProjectActivityPhotosSection"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(projectActivityPhotosProvider(projectId_), [this](const auto&) { render(); }));
    render();
}

ProjectActivityPhotosSection::~ProjectActivityPhotosSection() {
    if (watch_) watch_->close();
}

void ProjectActivityPhotosSection::render() {
    const auto value = container_.read(projectActivityPhotosProvider(projectId_));
    QVBoxLayout* column = freshSectionBody(this, body_, 16);
    if (const auto* groups = value.valueOrNull()) {
        if (groups->isEmpty()) {
            auto* empty = new QFrame(body_);
            empty->setObjectName(QStringLiteral("ActivityPhotosEmpty"));
            empty->setFixedHeight(100);
            empty->setStyleSheet(
                QStringLiteral("QFrame#ActivityPhotosEmpty { background: %1; border-radius: 12px; }")
                    .arg(AppTheme::current().scheme.surfaceContainerHigh.name()));
            auto* inner = new QVBoxLayout(empty);
            auto* icon = new QLabel(empty);
            QColor muted = AppTheme::current().scheme.onSurfaceVariant;
            muted.setAlphaF(0.5);
            icon->setPixmap(glyphPixmap(ProjectGlyph::photoLibrary, 28, muted));
            inner->addWidget(icon, 0, Qt::AlignHCenter);
            auto* text = new QLabel(uiText(&L::noPhotos, "No photos"), empty);
            styleLabel(text, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
            inner->addWidget(text, 0, Qt::AlignHCenter);
            column->addWidget(empty);
        }
        for (const ProjectActivityPhotoGroup& group : *groups)
            column->addWidget(activityPhotoGroup(group, hooks_, body_));
    } else if (value.hasError()) {
        auto* error = new QLabel(friendlyErrorMessage(value.error()), body_);
        error->setWordWrap(true);
        styleLabel(error, TextRole::bodySmall, AppTheme::current().scheme.error);
        column->addWidget(error);
    } else {
        column->addWidget(new AppLoader(24), 0, Qt::AlignCenter);
    }
}

}  // namespace hm
