#include "presentation/features/communication/compose_editor_pane.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "presentation/common/web/html_editor_widget.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {
constexpr int kMailWidth = 600;

HtmlPreviewWidget* strip(int height, QWidget* parent) {
    auto* view = new HtmlPreviewWidget(parent);
    view->setFixedHeight(height);
    // Only a picture of the branding: clicks go to nothing.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->hide();
    return view;
}
}  // namespace

ComposeEditorPane::ComposeEditorPane(const QString& initialBody,
                                     std::function<void(const QString&)> onChanged, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("composeEditorPane"));
    setStyleSheet(
        QStringLiteral("#composeEditorPane { background: #f1f3f5; border: 1px solid %1; border-radius: 8px; }"
                       "#composeMailColumn { background: #ffffff; border-radius: 8px; }")
            .arg(AppColors::css(hmColors(this)[u"line"])));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    column_ = new QWidget(this);
    column_->setObjectName(QStringLiteral("composeMailColumn"));
    column_->setAttribute(Qt::WA_StyledBackground);
    column_->setMaximumWidth(kMailWidth);
    outer->addWidget(column_, 1, Qt::AlignHCenter);
    auto* stack = new QVBoxLayout(column_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    header_ = strip(120, column_);
    stack->addWidget(header_);
    HtmlEditorOptions options;
    options.initialHtml = initialBody;
    options.onChanged = std::move(onChanged);
    editor_ = new HtmlEditorWidget(std::move(options), column_);
    editor_->setMinimumHeight(160);
    stack->addWidget(editor_, 1);
    footer_ = strip(140, column_);
    stack->addWidget(footer_);
}

void ComposeEditorPane::setStrips(const std::optional<QString>& header,
                                  const std::optional<QString>& footer) {
    header_->setVisible(header.has_value());
    if (header) header_->setHtml(header);
    footer_->setVisible(footer.has_value());
    if (footer) footer_->setHtml(footer);
}

void ComposeEditorPane::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The column fills a narrow pane edge to edge; on a wide pane it stands as a card on the grey.
    column_->setFixedWidth(std::min(kMailWidth, width() - 2));
}

}  // namespace hm
