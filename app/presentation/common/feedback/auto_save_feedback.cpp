#include "presentation/common/feedback/auto_save_feedback.h"

#include <QPointer>

#include "core/state/watcher.h"
#include "presentation/common/feedback/snack_bar_helper.h"

namespace hm {
namespace {

QString failedToSaveText() {
    return QStringLiteral("Failed to save");
}
QString errorSavingText() {
    return QStringLiteral("Error saving: ");
}

}  // namespace

const state::NotifierProvider<AutoSaveFeedback> autoSaveFeedbackProvider(state::ProviderOptions{
    QStringLiteral("autoSaveFeedbackProvider"), false});

AutoSaveSignal AutoSaveFeedback::saved() {
    const AutoSaveSignal next{state() ? state()->sequence + 1 : 1, false, std::nullopt};
    setState(next);
    return next;
}

AutoSaveSignal AutoSaveFeedback::failed(const QString& errorText) {
    const AutoSaveSignal next{state() ? state()->sequence + 1 : 1, true, errorText};
    setState(next);
    return next;
}

AutoSaveToastListener::AutoSaveToastListener(state::ProviderContainer& container, QWidget* context)
    : QObject(context) {
    auto* watcher = new state::Watcher(this);
    QPointer<QWidget> target(context);
    watcher->watch(
        container, autoSaveFeedbackProvider,
        [target](const std::optional<AutoSaveSignal>& signal) {
            if (!signal || !target) return;
            if (!signal->failed)
                SnackBarHelper::showAutoSaved(target);
            else if (!signal->errorText)
                SnackBarHelper::showError(target, failedToSaveText());
            else
                SnackBarHelper::showError(target, errorSavingText() + *signal->errorText);
        },
        false);
}

}  // namespace hm
