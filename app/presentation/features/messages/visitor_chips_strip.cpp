#include "presentation/features/messages/visitor_chips_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "core/utils/contact_links.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/features/messages/live_chat_rules.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

class VisitorChipPill : public QFrame {
public:
    VisitorChipPill(const VisitorChipsStrip::Chip& chip, bool tappable, QWidget* parent)
        : QFrame(parent), target_(tappable ? chip.target : std::nullopt) {
        setObjectName(QStringLiteral("visitorChip"));
        const ColorScheme& scheme = AppTheme::current().scheme;
        setStyleSheet(
            QStringLiteral("#visitorChip { background: %1; border: 1px solid %2; border-radius: 11px; }")
                .arg(scheme.surfaceContainerHighest.name(), scheme.outlineVariant.name()));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 3, 10, 3);
        row->setSpacing(6);
        auto* icon = new QLabel(this);
        icon->setPixmap(glyphPixmap(chip.icon, 13, scheme.onSurfaceVariant));
        row->addWidget(icon);
        auto* label = new ElidedLabel(chip.label, this);
        label->setObjectName(QStringLiteral("visitorChipLabel"));
        label->setMaximumWidth(240);
        styleLabel(label, TextRole::labelSmall, scheme.onSurface);
        row->addWidget(label);
        setToolTip(chip.label);
        if (target_) setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (target_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            VisitorChipsStrip::open(*target_);
    }

private:
    std::optional<QUrl> target_;
};

}  // namespace

QList<VisitorChipsStrip::Chip> VisitorChipsStrip::chipsFor(const Conversation& chat) {
    QList<Chip> chips;
    const std::optional<QString> email = chat.visitorEmail();
    if (email && !email->trimmed().isEmpty())
        chips.append({Glyph::atSign, *email, QUrl(contact_links::buildMailtoUri(*email))});
    const std::optional<QString> phone = chat.visitorPhone();
    if (phone && !phone->trimmed().isEmpty())
        chips.append({Glyph::phone, *phone, QUrl(contact_links::buildTelUri(*phone))});
    const std::optional<QString> address = chat.visitorMetadataText("page_url");
    if (const std::optional<QString> page = live_chat::pageLabel(address))
        chips.append({Glyph::globe, *page, live_chat::openablePage(address)});
    const std::optional<QString> locale = chat.visitorMetadataText("locale");
    if (locale && !locale->trimmed().isEmpty())
        chips.append({Glyph::translate, locale->toUpper(), std::nullopt});
    return chips;
}

void VisitorChipsStrip::open(const QUrl& target) {
    const QString scheme = target.scheme().toLower();
    if (scheme == QStringLiteral("mailto") || scheme == QStringLiteral("tel")) {
        contact_links::launchContactUri(target);
    } else {
        contact_links::launchWebUri(target);
    }
}

VisitorChipsStrip::VisitorChipsStrip(const Conversation& chat, bool tappable, QWidget* parent)
    : QWidget(parent), chips_(chipsFor(chat)) {
    setObjectName(QStringLiteral("visitorChipsStrip"));
    if (chips_.isEmpty()) {
        setFixedHeight(0);
        hide();
        return;
    }
    auto* flow = new WrapLayout(this, 6, 6);
    flow->setPacked(true);
    flow->setContentsMargins(0, 2, 0, 2);
    for (const Chip& chip : chips_) flow->addWidget(new VisitorChipPill(chip, tappable, this));
}

}  // namespace hm
