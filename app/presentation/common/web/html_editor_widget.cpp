#include "presentation/common/web/html_editor_widget.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <chrono>

#include "core/log/debug_console.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/modules/heavy_modules.h"
#include "presentation/common/web/embedded_web_page.h"
#include "presentation/common/web/web_view_support.h"

namespace hm {

namespace {

constexpr std::chrono::milliseconds kAnswerLimit{3000};

constexpr const char kFullPageStyle[] = R"CSS(<style>
#editor-container{background:#fff}
.ql-toolbar.ql-snow{border-left:none;border-right:none;border-top:none;border-bottom:1px solid #e5e7eb;background:#fff;
 padding:6px 8px;flex-shrink:0;display:flex;flex-wrap:wrap;align-items:center;white-space:normal;overflow:hidden}
.ql-toolbar.ql-snow .ql-formats{margin-right:10px;margin-bottom:2px}
.ql-container.ql-snow{background:#fff;font-size:16px;padding:0}
.ql-editor{max-width:none;margin:0;background:#fff;padding:24px 32px;color:#1a1a1a}
.ql-editor.ql-blank::before{left:32px;right:32px}
</style>)CSS";

// The name the editor page posts through.
constexpr const char kPageSide[] = R"JS(
window.EditorBridge = { postMessage: function(m){ __hmPost(typeof m === 'string' ? m : JSON.stringify(m)); } };
)JS";

}  // namespace

QString HtmlEditorWidget::pageHtml(bool fullPage) {
    QFile file(QStringLiteral(":/html/quill_editor.html"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString html = QString::fromUtf8(file.readAll());
    if (fullPage) {
        const int head = html.indexOf(QLatin1String("</head>"));
        if (head >= 0) html.insert(head, QLatin1String(kFullPageStyle));
    }
    return html;
}

HtmlEditorWidget::HtmlEditorWidget(HtmlEditorOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), stack_(new QStackedLayout(this)) {
    pending_ = options_.initialHtml;
    lastKnown_ = options_.initialHtml;
    auto* loaderPage = new QWidget(this);
    auto* centre = new QVBoxLayout(loaderPage);
    centre->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    stack_->addWidget(loaderPage);
    if (options_.commandSinkForTests) return;
    const QString page = pageHtml(options_.fullPage);
    if (!webViewAllowed() || page.isEmpty()) {
        startFallback(page.isEmpty() ? QStringLiteral("the editor page is missing")
                                     : QStringLiteral("the embedded browser is turned off"));
        return;
    }
    WebViewRules rules = EmbeddedWebPage::rules(EmbeddedWebPage::Kind::editor);
    rules.onMessage = [this](const QString& message) { processMessage(message); };
    rules.bridgeScript = QLatin1String(kPageSide);
    rules.onRenderProcessEnded = [this](int code) {
        startFallback(QStringLiteral("render process ended with code ") + QString::number(code));
    };
    web_ = EmbeddedWebPage::createView(rules, this);
    if (!web_) {
        startFallback(HeavyModules::problem(HeavyModules::Module::web));
        return;
    }
    web_->setHtml(page, QUrl(QStringLiteral("qrc:/html/quill_editor.html")));
    stack_->addWidget(web_->widget());
    stack_->setCurrentWidget(web_->widget());
}

void HtmlEditorWidget::startFallback(const QString& reason) {
    if (textField_) return;
    debugPrint(QStringLiteral("Windows HtmlEditor init error: ") + reason);
    if (web_) {
        web_->widget()->hide();
        web_->widget()->deleteLater();
        web_ = nullptr;
    }
    textField_ = new QPlainTextEdit(this);
    textField_->setFrameShape(QFrame::NoFrame);
    textField_->setFont(QFont(QStringLiteral("monospace"), 13));
    textField_->document()->setDocumentMargin(12);
    textField_->setPlaceholderText(QStringLiteral("<p>Enter HTML content…</p>"));
    textField_->setPlainText(pending_);
    connect(textField_, &QPlainTextEdit::textChanged, this, [this] {
        lastKnown_ = textField_->toPlainText();
        if (options_.onChanged) options_.onChanged(lastKnown_);
    });
    stack_->addWidget(textField_);
    stack_->setCurrentWidget(textField_);
    editorReady_ = true;
}

void HtmlEditorWidget::send(const QJsonObject& command) {
    const QString json = QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact));
    if (options_.commandSinkForTests) {
        options_.commandSinkForTests(json);
        return;
    }
    // The command is JSON, which is also a valid script literal: nothing in it can become code.
    if (web_)
        web_->runJavaScript(QStringLiteral("try { handleHostCommand(") + json +
                            QStringLiteral("); } catch (e) {}"));
}

void HtmlEditorWidget::setHtml(const QString& html) {
    if (textField_) {
        textField_->setPlainText(html);
        return;
    }
    lastKnown_ = html;
    if (!editorReady_) {
        pending_ = html;
        return;
    }
    send(QJsonObject{{QStringLiteral("action"), QStringLiteral("setHtml")}, {QStringLiteral("html"), html}});
}

QCoro::Task<QString> HtmlEditorWidget::getHtml() {
    if (textField_) co_return textField_->toPlainText();
    QPointer<HtmlEditorWidget> self(this);
    const quint64 request = ++htmlRequest_;
    htmlPending_ = true;
    send(QJsonObject{{QStringLiteral("action"), QStringLiteral("getHtml")}});
    const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
    while (self) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        const auto answer = co_await qCoro(this, &HtmlEditorWidget::htmlAnswered, left);
        if (!self || !answer) break;
        if (std::get<0>(*answer) == request) co_return std::get<1>(*answer);
    }
    // No answer: hand back the content the page last reported rather than an empty body that would be saved.
    if (!self) co_return QString();
    debugPrint(
        QStringLiteral("HtmlEditorWidget: the editor did not answer; using its last reported content"));
    co_return QString(lastKnown_);
}

QCoro::Task<bool> HtmlEditorWidget::isEmpty() {
    if (textField_) co_return textField_->toPlainText().trimmed().isEmpty();
    QPointer<HtmlEditorWidget> self(this);
    const quint64 request = ++emptyRequest_;
    emptyPending_ = true;
    send(QJsonObject{{QStringLiteral("action"), QStringLiteral("isEmpty")}});
    const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
    while (self) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        const auto answer = co_await qCoro(this, &HtmlEditorWidget::emptyAnswered, left);
        if (!self || !answer) break;
        if (std::get<0>(*answer) == request) co_return std::get<1>(*answer);
    }
    if (!self) co_return true;
    co_return lastKnown_.trimmed().isEmpty();
}

void HtmlEditorWidget::insertVariable(const QString& name) {
    const QString token = QStringLiteral("{{") + name + QStringLiteral("}}");
    if (textField_) {
        QTextCursor cursor = textField_->textCursor();
        if (cursor.isNull()) {
            cursor = QTextCursor(textField_->document());
            cursor.movePosition(QTextCursor::End);
        }
        cursor.insertText(token);
        textField_->setTextCursor(cursor);
        return;
    }
    send(QJsonObject{{QStringLiteral("action"), QStringLiteral("insertVariable")},
                     {QStringLiteral("variable"), name}});
}

void HtmlEditorWidget::processMessage(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (!document.isObject()) {
        debugPrint(QStringLiteral("HtmlEditorWidget message error: ") +
                   (error.error != QJsonParseError::NoError ? error.errorString()
                                                            : QStringLiteral("not an object")));
        return;
    }
    const QJsonObject message = document.object();
    const QString type = message.value(QLatin1String("type")).toString();
    const QJsonValue html = message.value(QLatin1String("html"));
    if ((type == QLatin1String("content-changed") || type == QLatin1String("html-response")) &&
        !html.isUndefined() && !html.isString()) {
        debugPrint(QStringLiteral("HtmlEditorWidget message error: \"html\" is not text"));
        return;
    }
    if (type == QLatin1String("ready")) {
        editorReady_ = true;
        if (!pending_.isEmpty()) setHtml(pending_);
    } else if (type == QLatin1String("content-changed")) {
        lastKnown_ = html.toString();
        if (options_.onChanged) options_.onChanged(lastKnown_);
    } else if (type == QLatin1String("html-response")) {
        if (!htmlPending_) return;
        htmlPending_ = false;
        lastKnown_ = html.toString();
        emit htmlAnswered(htmlRequest_, lastKnown_);
    } else if (type == QLatin1String("empty-check")) {
        if (!emptyPending_) return;
        emptyPending_ = false;
        const QJsonValue empty = message.value(QLatin1String("isEmpty"));
        emit emptyAnswered(emptyRequest_, empty.isBool() ? empty.toBool() : true);
    }
}

}  // namespace hm
