#include "presentation/features/calendar/widgets/activity_photos_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/qv_network_image.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/widgets/activity_photo_gallery.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString photoMomentLabel(const QString& type) {
    if (type == u"before") return uiText(&L::before, "Before");
    if (type == u"during") return uiText(&L::during, "During");
    return uiText(&L::after, "After");
}

}  // namespace

ActivityPhotosCard::ActivityPhotosCard(OrderedTextMap<std::vector<ActivityPhoto>> photosByType,
                                       Upload onUpload, Delete onDelete, bool canEdit, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("activityPhotosCard"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (const char* moment : {"before", "during", "after"}) {
        const QString type = QString::fromLatin1(moment);
        std::vector<ActivityPhoto> photos;
        if (const auto it = photosByType.find(type); it != photosByType.end()) photos = it->second;
        auto* head = new QHBoxLayout;
        auto* label =
            new QLabel(QStringLiteral("%1 (%2)").arg(photoMomentLabel(type)).arg(photos.size()), body);
        styleLabel(label, TextRole::titleSmall, {}, 600);
        head->addWidget(label, 1);
        if (canEdit) {
            auto* add = new QPushButton(glyphIcon(Glyph::addAPhoto, 16, hmColors(this)[u"primary"]),
                                        uiText(&L::addPhotos, "Add photos"), body);
            add->setObjectName(QStringLiteral("addPhoto_") + type);
            add->setProperty("hmVariant", QStringLiteral("text"));
            connect(add, &QPushButton::clicked, this, [onUpload, type] {
                if (onUpload) onUpload(type);
            });
            head->addWidget(add);
        }
        column->addLayout(head);
        if (photos.empty()) continue;
        auto* strip = new QHBoxLayout;
        strip->setSpacing(6);
        for (int i = 0; i < int(photos.size()); ++i) {
            auto* thumb = new QToolButton(body);
            thumb->setObjectName(QStringLiteral("photoThumb"));
            thumb->setFixedSize(76, 76);
            thumb->setAutoRaise(true);
            auto* image =
                new QvNetworkImage(photos[std::size_t(i)].thumbnailPath.value_or(
                                       photos[std::size_t(i)].url.value_or(photos[std::size_t(i)].path)),
                                   QSize(72, 72), ImageFit::cover, nullptr, nullptr, 6, thumb);
            image->move(2, 2);
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
            connect(thumb, &QToolButton::clicked, this, [this, photos, i, onDelete, canEdit] {
                auto* gallery = new ActivityPhotoGallery(photos, i, canEdit ? onDelete : Delete(), window());
                runDialog(gallery);
            });
            strip->addWidget(thumb);
        }
        strip->addStretch(1);
        column->addLayout(strip);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SectionCard(
        SectionCardOptions{.title = uiText(&L::photos, "Photos"), .icon = Glyph::cameraAlt}, body));
}

}  // namespace hm
