#include "presentation/common/colors/color_picker_tile.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "presentation/common/colors/color_from_hex.h"
#include "presentation/common/colors/unified_color_picker_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

ColorPickerTile::Opener& opener() {
    static ColorPickerTile::Opener installed;
    return installed;
}

// The 40 px swatch: the colour under a faint outline, lifted by a shadow of its own colour.
class Swatch : public QWidget {
public:
    Swatch(QColor color, std::function<void()> onTap) : color_(color), onTap_(std::move(onTap)) {
        setFixedSize(40, 40);
        setCursor(Qt::PointingHandCursor);
        auto* shadow = new QGraphicsDropShadowEffect(this);
        QColor glow = color_;
        glow.setAlphaF(0.3);
        shadow->setColor(glow);
        shadow->setBlurRadius(4);
        shadow->setOffset(0, 2);
        setGraphicsEffect(shadow);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = scaledRadius(this, 8);
        QColor border = AppTheme::current().scheme.outline;
        border.setAlphaF(0.3);
        painter.setPen(QPen(border, 1));
        painter.setBrush(color_);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
    }

private:
    QColor color_;
    std::function<void()> onTap_;
};

}  // namespace

void ColorPickerTile::setOpener(Opener next) {
    opener() = std::move(next);
}

ColorPickerTile::ColorPickerTile(QString label, QString hex, std::function<void(const QString&)> onChanged,
                                 QWidget* parent)
    : QWidget(parent), hex_(std::move(hex)), onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("ColorPickerTile"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new Swatch(colorFromHex(hex_), [this] { openPicker(); }));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(label);
    styleLabel(title, TextRole::bodyLarge);
    texts->addWidget(title);
    auto* code = new QLabel(hex_.toUpper());
    code->setObjectName(QStringLiteral("ColorPickerTileHex"));
    styleLabel(code, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
    QFont mono = code->font();
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    code->setFont(mono);
    texts->addWidget(code);
    row->addLayout(texts, 1);
    auto* edit = new QToolButton;
    edit->setAutoRaise(true);
    edit->setIcon(glyphIcon(Glyph::edit, 20, AppTheme::current().scheme.onSurfaceVariant));
    edit->setIconSize(QSize(20, 20));
    connect(edit, &QToolButton::clicked, this, [this] { openPicker(); });
    row->addWidget(edit, 0, Qt::AlignVCenter);
}

void ColorPickerTile::openPicker() {
    if (opener()) {
        opener()(this, hex_, onChanged_);
        return;
    }
    UnifiedColorPickerDialog::show(this, hex_, onChanged_, std::nullopt, CompanyColorSource{});
}

void ColorPickerTile::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) openPicker();
}

}  // namespace hm
