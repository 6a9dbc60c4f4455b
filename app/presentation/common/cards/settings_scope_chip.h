#pragma once

#include <QFrame>

namespace hm {

enum class SettingsScope { company, personal };

// Tells whose settings a page changes: the whole company's or only the signed-in user's.
class SettingsScopeChip : public QFrame {
public:
    explicit SettingsScopeChip(SettingsScope scope, QWidget* parent = nullptr);
    static QString scopeName(SettingsScope scope);
    QString text() const { return text_; }

private:
    QString text_;
};

}  // namespace hm
