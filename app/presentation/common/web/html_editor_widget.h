#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

class QJsonObject;
class QPlainTextEdit;
class QStackedLayout;

namespace hm {

class ModuleWebView;

struct HtmlEditorOptions {
    QString initialHtml;
    std::function<void(const QString&)> onChanged;
    bool fullPage = false;
    // Where commands go instead of a browser page (tests drive the page's side by hand).
    std::function<void(const QString& command)> commandSinkForTests;
};

// The rich-text editor of e-mail bodies and templates: our editor page in the embedded browser, or, when the
// browser cannot start, the HTML source in a plain text field.
class HtmlEditorWidget : public QWidget {
    Q_OBJECT
public:
    explicit HtmlEditorWidget(HtmlEditorOptions options, QWidget* parent = nullptr);

    void setHtml(const QString& html);
    // The content; when the page does not answer within 3 seconds, the last content it reported.
    QCoro::Task<QString> getHtml();
    QCoro::Task<bool> isEmpty();
    void insertVariable(const QString& name);

    // A message of the page: {"type": ...} as JSON text.
    void processMessage(const QString& text);
    bool isFallback() const { return textField_ != nullptr; }
    bool isEditorReady() const { return editorReady_; }
    QPlainTextEdit* textField() const { return textField_; }
    static QString pageHtml(bool fullPage);

signals:
    void htmlAnswered(quint64 request, const QString& html);
    void emptyAnswered(quint64 request, bool empty);

private:
    void startFallback(const QString& reason);
    void send(const QJsonObject& command);

    HtmlEditorOptions options_;
    QStackedLayout* stack_;
    ModuleWebView* web_ = nullptr;
    QPlainTextEdit* textField_ = nullptr;
    bool editorReady_ = false;
    QString pending_;
    QString lastKnown_;
    quint64 htmlRequest_ = 0;
    quint64 emptyRequest_ = 0;
    bool htmlPending_ = false;
    bool emptyPending_ = false;
};

}  // namespace hm
