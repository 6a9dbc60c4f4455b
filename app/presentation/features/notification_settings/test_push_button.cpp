#include "presentation/features/notification_settings/test_push_button.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/errors/app_exception.h"
#include "data/json/json.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr QRgb kSentColor = 0xFF43A047;

QString textOf(const Json& value, const char* fallback) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return QString::fromLatin1(fallback);
    return QString::fromStdString(value.dump());
}

}  // namespace

TestPushButton::TestPushButton(std::function<QCoro::Task<HttpResponse>()> send, QWidget* parent)
    : QWidget(parent), send_(std::move(send)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    button_ = new QPushButton(uiText(&AppLocalizations::sendTestPush, "Send Test Push"));
    button_->setObjectName(QStringLiteral("TestPushButton"));
    button_->setProperty("tonal", true);
    button_->setIcon(
        glyphIcon(Glyph::notificationsActive, 18, AppTheme::current().scheme.onSecondaryContainer));
    connect(button_, &QPushButton::clicked, this, [this] { sendTest(); });
    loader_ = new AppLoader(16);
    loader_->hide();
    row->addWidget(loader_);
    row->addWidget(button_);
    row->addStretch(1);
    column->addLayout(row);
    resultLabel_ = new QLabel;
    resultLabel_->setObjectName(QStringLiteral("TestPushResult"));
    resultLabel_->setWordWrap(true);
    resultLabel_->hide();
    column->addWidget(resultLabel_);
}

QString TestPushButton::successText(const HttpResponse& response) {
    if (!response.data.is_object()) throw std::runtime_error("The answer is not a JSON object");
    const Json data = response.data.contains("data") && response.data.at("data").is_object()
                          ? response.data.at("data")
                          : Json::object();
    const Json message = response.data.value("message", Json());
    const Json platform = data.value("device_platform", Json());
    return QStringLiteral("✅ ") + textOf(message, "") + QStringLiteral(" (") + textOf(platform, "?") +
           QStringLiteral(")");
}

QCoro::Task<> TestPushButton::sendTest() {
    if (sending_) co_return;
    QPointer<TestPushButton> self(this);
    sending_ = true;
    result_.clear();
    refresh();
    QString outcome;
    try {
        const HttpResponse response = co_await send_();
        outcome = successText(response);
    } catch (...) {
        outcome = QStringLiteral("❌ ") + friendlyErrorMessage(std::current_exception());
    }
    if (!self) co_return;
    sending_ = false;
    result_ = outcome;
    refresh();
}

void TestPushButton::refresh() {
    button_->setEnabled(!sending_);
    loader_->setVisible(sending_);
    resultLabel_->setVisible(!result_.isEmpty());
    resultLabel_->setText(result_);
    const bool sent = result_.startsWith(QStringLiteral("✅"));
    styleLabel(resultLabel_, TextRole::bodySmall,
               sent ? QColor::fromRgba(kSentColor) : AppTheme::current().scheme.error);
}

}  // namespace hm
