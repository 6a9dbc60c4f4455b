#include "presentation/common/forms/field_frame.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

FieldFrame::FieldFrame(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(4);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("FieldLabel"));
    label_->setTextFormat(Qt::PlainText);
    styleLabel(label_, TextRole::labelLarge);
    label_->hide();
    column_->addWidget(label_);
    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("FieldHelper"));
    line_->setTextFormat(Qt::PlainText);
    line_->setWordWrap(true);
    line_->hide();
    column_->addWidget(line_);
}

void FieldFrame::setLabel(const QString& label) {
    label_->setText(label);
    label_->setVisible(!label.isEmpty());
}

QString FieldFrame::labelText() const {
    return label_->text();
}

void FieldFrame::setHelperText(const QString& helper) {
    helper_ = helper;
    refreshLine();
}

void FieldFrame::setBox(QWidget* box) {
    if (box_) box_->deleteLater();
    box_ = box;
    box->setParent(this);
    column_->insertWidget(1, box);
    refreshLine();
}

void FieldFrame::setErrorText(const QString& message) {
    error_ = message;
    refreshLine();
}

void FieldFrame::refreshLine() {
    const HmColors& colors = hmColors(this);
    const bool error = !error_.isEmpty();
    styleLabel(line_, TextRole::bodySmall, error ? colors[u"danger"] : colors[u"muted"]);
    line_->setText(error ? error_ : helper_);
    line_->setVisible(!line_->text().isEmpty());
    if (box_) {
        box_->setProperty("hmError", error);
        box_->style()->unpolish(box_);
        box_->style()->polish(box_);
        for (QWidget* child : box_->findChildren<QWidget*>()) {
            child->setProperty("hmError", error);
            child->style()->unpolish(child);
            child->style()->polish(child);
        }
    }
}

}  // namespace hm
