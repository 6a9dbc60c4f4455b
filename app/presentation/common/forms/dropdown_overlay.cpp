#include "presentation/common/forms/dropdown_overlay.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "presentation/common/forms/dropdown_placement.h"
#include "presentation/common/forms/dropdown_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/soft_shadow.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QList<DropdownItem> DropdownOverlay::filter(const QList<DropdownItem>& items, const QString& query) {
    if (query.isEmpty()) return items;
    const QString q = query.toLower();
    QList<DropdownItem> kept;
    for (const DropdownItem& item : items) {
        if (item.text.toLower().contains(q) || item.value.toString().toLower().contains(q)) kept << item;
    }
    return kept;
}

DropdownOverlay::DropdownOverlay(QWidget* field, QList<DropdownItem> items, QVariant current,
                                 std::function<void(const QVariant&)> onSelected,
                                 std::function<void()> onDismiss)
    : QWidget(field->window())
    , field_(field)
    , items_(std::move(items))
    , filtered_(items_)
    , current_(std::move(current))
    , onSelected_(std::move(onSelected))
    , onDismiss_(std::move(onDismiss)) {
    setObjectName(QStringLiteral("DropdownOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    const HmColors& colors = hmColors(this);
    const int radius = qRound(scaledRadius(this, 12));
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("DropdownPanel"));
    panel_->setStyleSheet(
        QStringLiteral("#DropdownPanel { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(colors[u"surface"]),
                 AppColors::css(AppColors::withAlpha(colors[u"line"], 0.5)))
            .arg(radius));
    addSoftShadow(panel_, 24, 6, 60);
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    if (items_.size() >= 6) {
        search_ = new QLineEdit(panel_);
        search_->setObjectName(QStringLiteral("DropdownSearch"));
        search_->setPlaceholderText(uiTexts().search());
        search_->addAction(glyphIcon(Glyph::search, 18, colors[u"muted"]), QLineEdit::LeadingPosition);
        search_->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: %1; margin: 4px 8px; }")
                                   .arg(AppColors::css(colors[u"ground"])));
        search_->installEventFilter(this);
        connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
            filtered_ = filter(items_, text);
            rebuildRows();
        });
        column->addWidget(search_);
        auto* divider = new QFrame(panel_);
        divider->setFixedHeight(1);
        divider->setStyleSheet(QStringLiteral("background: %1;").arg(AppColors::css(colors[u"line"])));
        column->addWidget(divider);
    }
    scroll_ = new QScrollArea(panel_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    list_ = new QWidget;
    list_->setObjectName(QStringLiteral("DropdownList"));
    list_->setStyleSheet(QStringLiteral("#DropdownList { background: transparent; }"));
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(0);
    scroll_->setWidget(list_);
    column->addWidget(scroll_, 1);
    rebuildRows();
    setGeometry(parentWidget()->rect());
    place();
    parentWidget()->installEventFilter(this);
    show();
    raise();
    if (search_) {
        QTimer::singleShot(0, search_, [s = search_] { s->setFocus(); });
    } else {
        setFocus();
    }
}

void DropdownOverlay::rebuildRows() {
    rows_.clear();
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    if (filtered_.isEmpty()) {
        auto* none = new QLabel(uiTexts().noResultsFound(), list_);
        none->setObjectName(QStringLiteral("DropdownNoResults"));
        styleLabel(none, TextRole::bodyMedium, hmColors(this)[u"muted"]);
        none->setContentsMargins(16, 12, 16, 12);
        listLayout_->addWidget(none);
    }
    for (const DropdownItem& item : filtered_) {
        const bool selected = !current_.isNull() && item.value == current_;
        auto* row = new DropdownRow(item, selected, list_);
        connect(row, &DropdownRow::clicked, this, [this, value = item.value] {
            if (onSelected_) onSelected_(value);
        });
        listLayout_->addWidget(row);
        rows_ << row;
    }
    listLayout_->addStretch(1);
    // The filtered rows are shown and placed now rather than on the next pass of the event loop, so a
    // click that follows the last keystroke at once lands on the row the user sees.
    for (QWidget* row : rows_) row->show();
    listLayout_->activate();
}

void DropdownOverlay::place() {
    QWidget* window = parentWidget();
    const QPoint fieldTopLeft = field_->mapTo(window, QPoint(0, 0));
    const DropdownPlacement p = DropdownPlacement::compute(static_cast<int>(items_.size()), fieldTopLeft.y(),
                                                           field_->height(), window->height());
    const int height = p.maxHeight;
    const int top = p.openUpwards ? fieldTopLeft.y() - 4 - height : fieldTopLeft.y() + field_->height() + 4;
    panel_->setGeometry(fieldTopLeft.x(), top, field_->width(), height);
}

void DropdownOverlay::mousePressEvent(QMouseEvent* event) {
    if (!panel_->geometry().contains(event->position().toPoint()) && onDismiss_) onDismiss_();
}

void DropdownOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && onDismiss_) return onDismiss_();
    QWidget::keyPressEvent(event);
}

bool DropdownOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        place();
    }
    if (watched == search_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && onDismiss_) {
        onDismiss_();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace hm
