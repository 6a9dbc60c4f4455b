#pragma once

#include <QWidget>
#include <exception>
#include <optional>

#include "core/state/notifier_provider.h"

namespace hm {

struct AutoSaveSignal {
    int sequence = 0;
    bool failed = false;
    std::optional<QString> errorText{};
    bool operator==(const AutoSaveSignal&) const = default;
};

// Where forms that save each change report the outcome; the sequence number makes every report new.
class AutoSaveFeedback : public state::Notifier<std::optional<AutoSaveSignal>> {
public:
    std::optional<AutoSaveSignal> build(state::Ref&) override { return std::nullopt; }
    AutoSaveSignal saved();
    AutoSaveSignal failed(const QString& errorText);
};

extern const state::NotifierProvider<AutoSaveFeedback> autoSaveFeedbackProvider;

// Turns every auto-save report into a message for as long as it lives; it shows nothing of its own.
class AutoSaveToastListener : public QObject {
public:
    AutoSaveToastListener(state::ProviderContainer& container, QWidget* context);
};

}  // namespace hm
