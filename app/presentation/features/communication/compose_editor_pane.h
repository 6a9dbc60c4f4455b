#pragma once

#include <QFrame>
#include <functional>
#include <optional>

namespace hm {

class HtmlEditorWidget;
class HtmlPreviewWidget;

// The body editor framed by the company's branded header and footer strips, on a white column as wide as
// the mail (600) on a grey ground, so the text is written where it will stand in the mail.
class ComposeEditorPane : public QFrame {
public:
    ComposeEditorPane(const QString& initialBody, std::function<void(const QString&)> onChanged,
                      QWidget* parent = nullptr);

    // The strips of the wrapper, none for no strip.
    void setStrips(const std::optional<QString>& header, const std::optional<QString>& footer);
    HtmlEditorWidget* editor() const { return editor_; }
    HtmlPreviewWidget* headerStrip() const { return header_; }
    HtmlPreviewWidget* footerStrip() const { return footer_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* column_;
    HtmlPreviewWidget* header_;
    HtmlEditorWidget* editor_;
    HtmlPreviewWidget* footer_;
};

}  // namespace hm
