#include "presentation/common/feedback/snack_bar_helper.h"

#include <QWidget>
#include <algorithm>

#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

SnackBarHelper::Hooks& hooks() {
    static SnackBarHelper::Hooks value;
    return value;
}

// Texts of this helper, in one place until the catalogue getters replace them.
QString errorOccurredText() {
    return QStringLiteral("An error occurred");
}
QString savedSuccessfullyText() {
    return QStringLiteral("Saved successfully");
}

SnackBarHost* hostFor(QWidget* context) {
    return context ? SnackBarHost::of(context) : nullptr;
}

void showColoured(QWidget* context, const QString& text, char16_t icon, QRgb background, int durationMs,
                  const std::optional<SnackBarAction>& action) {
    SnackBarHost* host = hostFor(context);
    if (!host) return;
    SnackBarMessage message;
    message.text = text;
    message.icon = icon;
    message.background = QColor::fromRgba(background);
    message.foreground = Qt::white;
    message.durationMs = durationMs;
    if (action) {
        message.actionLabel = action->label;
        message.onAction = action->onPressed;
        message.persist = true;
    }
    host->show(message);
}

}  // namespace

void SnackBarHelper::setHooks(Hooks next) {
    hooks() = std::move(next);
}

int SnackBarHelper::readableFor(const QString& message, int floorMs) {
    return std::clamp(static_cast<int>(message.size()) * 80 + 1500, floorMs, std::max(floorMs, 10000));
}

void SnackBarHelper::show(QWidget* context, const QString& text, std::optional<int> durationMs) {
    SnackBarHost* host = hostFor(context);
    if (!host) return;
    SnackBarMessage message;
    message.text = text;
    message.durationMs = durationMs.value_or(readableFor(text));
    host->show(message);
}

void SnackBarHelper::showSuccess(QWidget* context, const QString& text, std::optional<int> durationMs,
                                 std::optional<SnackBarAction> action) {
    showColoured(context, text, Glyph::checkCircleOutline, HmFixed::kSuccess,
                 durationMs.value_or(readableFor(text)), action);
}

void SnackBarHelper::showError(QWidget* context, const QString& text, std::optional<int> durationMs,
                               std::optional<SnackBarAction> action) {
    if (hooks().emailPromptJustShown && hooks().emailPromptJustShown(text)) return;
    if (hooks().noteError) hooks().noteError();
    showColoured(context, text, Glyph::errorOutline, HmFixed::kDanger,
                 durationMs.value_or(readableFor(text, 4000)), action);
}

void SnackBarHelper::showWarning(QWidget* context, const QString& text, std::optional<int> durationMs) {
    showColoured(context, text, Glyph::warningAmber, HmFixed::kWarning,
                 durationMs.value_or(readableFor(text)), {});
}

void SnackBarHelper::showInfo(QWidget* context, const QString& text, std::optional<int> durationMs) {
    showColoured(context, text, Glyph::infoOutline, HmFixed::kInk, durationMs.value_or(readableFor(text)),
                 {});
}

void SnackBarHelper::showLoading(QWidget* context, const QString& text) {
    SnackBarHost* host = hostFor(context);
    if (!host) return;
    SnackBarMessage message;
    message.text = text;
    message.spinner = true;
    // The spinner and text are white, so the message keeps a dark fill in both themes.
    message.background = QColor::fromRgba(HmFixed::kInk);
    message.foreground = Qt::white;
    message.durationMs = 30000;
    message.closeButton = false;
    host->show(message);
}

void SnackBarHelper::showApiError(QWidget* context, std::exception_ptr error) {
    if (hooks().noteError) hooks().noteError();
    const QString text =
        hooks().apiErrorUserMessage ? hooks().apiErrorUserMessage(error) : errorOccurredText();
    showError(context, text, 6000);
}

void SnackBarHelper::showActionFailure(QWidget* context, std::exception_ptr error, const QString& fallback) {
    if (!error)
        showError(context, fallback, 6000);
    else
        showApiError(context, error);
}

void SnackBarHelper::showDataFailure(QWidget* context, std::exception_ptr error, const QString& fallback) {
    showActionFailure(context, error, fallback);
}

void SnackBarHelper::showAutoSaved(QWidget* context) {
    showSuccess(context, savedSuccessfullyText(), 2000);
}

}  // namespace hm
