#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <functional>
#include <optional>

#include "presentation/common/cards/settings_scope_chip.h"

namespace hm {

struct SettingsNavTileOptions {
    char16_t icon = 0;
    QString title{};
    QString subtitle{};
    std::function<void()> onTap{};
    bool enabled = true;
    QString disabledSubtitle{};  // "Administrators only" when empty
    QWidget* trailing = nullptr;
    QString route{};
    bool locked = false;
    std::optional<SettingsScope> scope{};
};

// The list tile that opens one settings page. It records the page among the recent settings, greys
// itself out for users who may not change it and, inside a locked area, offers to set up a company.
class SettingsNavTile : public QFrame {
public:
    enum class TapAction { promptCompanySetup, none, handler, recordAndHandler, recordAndPush };

    explicit SettingsNavTile(SettingsNavTileOptions options, QWidget* parent = nullptr);

    bool isLocked() const { return locked_; }
    bool isActive() const { return options_.enabled || locked_; }
    TapAction tapAction() const;
    // What a tap does (the set-up question is awaited).
    QCoro::Task<void> tap();

    // An area whose ancestors carry "hmSettingsLocked" = true is locked (the settings hub sets it on its
    // company pages while the user has no company yet).
    static bool lockedByScope(const QWidget* widget);
    // The recent-settings list of the settings hub; until it registers, recording does nothing.
    static void setRecentSettingsRecorder(std::function<void(const QString& route)> recorder);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void record() const;

    SettingsNavTileOptions options_;
    bool locked_ = false;
    bool built_ = false;
};

}  // namespace hm
