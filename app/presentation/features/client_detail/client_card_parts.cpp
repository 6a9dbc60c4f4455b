#include "presentation/features/client_detail/client_card_parts.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>

#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/clients/client_kind_label.h"
#include "presentation/features/clients/client_source.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

QToolButton* compactIconButton(char16_t icon, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setProperty("hmVariant", QStringLiteral("icon"));
    button->setIcon(glyphIcon(icon, 18, hmColors(parent)[u"muted"]));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* plainLabel(const QString& text, TextRole role, QWidget* parent, const QColor& color, int weight) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    styleLabel(label, role, color, weight);
    return label;
}

TwoColumnRows::TwoColumnRows(QList<QWidget*> rows, int twoColumnsFrom, QWidget* parent)
    : QWidget(parent), rows_(std::move(rows)), grid_(new QGridLayout(this)), threshold_(twoColumnsFrom) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(24);
    grid_->setVerticalSpacing(8);
    for (QWidget* row : rows_) row->setParent(this);
    arrange(false);
}

void TwoColumnRows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool two = event->size().width() >= threshold_;
    if (two != twoColumns_) arrange(two);
}

void TwoColumnRows::arrange(bool twoColumns) {
    twoColumns_ = twoColumns;
    for (QWidget* row : rows_) grid_->removeWidget(row);
    const int columns = twoColumns ? 2 : 1;
    for (int i = 0; i < rows_.size(); ++i) grid_->addWidget(rows_[i], i / columns, i % columns);
    grid_->setColumnStretch(0, 1);
    grid_->setColumnStretch(1, twoColumns ? 1 : 0);
}

QString nameOfUser(const std::optional<JsonValue>& user) {
    if (!user || !user->isObject()) return {};
    const Json& map = user->get();
    const auto name = map.find("name");
    if (name == map.end() || !name->is_string()) return {};
    return QString::fromStdString(name->get<std::string>());
}

QString clientKindText(const Client& client) {
    return ClientKindLabel::kindLabel(client, uiTexts());
}

QString clientSourceText(const QString& source) {
    // A source the app does not know is shown as stored.
    const std::optional<ClientSource> known = clientSourceFromApi(source);
    return known ? getLocalizedSourceLabel(uiTexts(), *known) : source;
}

}  // namespace hm
