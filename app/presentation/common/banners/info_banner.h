#pragma once

#include <QFrame>
#include <optional>

namespace hm {

enum class InfoBannerType { info, warning, error, success, neutral };

struct InfoBannerOptions {
    QString message{};
    QString title{};
    char16_t icon = 0;  // 0: the type's icon
    InfoBannerType type = InfoBannerType::info;
    bool card = false;
    int padding = 12;
    // With a key the banner offers a close cross and, once closed, stays away on this computer for good.
    QString dismissalKey{};
};

// An inline tinted notice: icon, optional title and message, in the colours of its type.
class InfoBanner : public QFrame {
public:
    explicit InfoBanner(InfoBannerOptions options, QWidget* parent = nullptr);

    bool isLoaded() const { return loaded_; }
    bool isDismissed() const { return dismissed_; }
    void dismiss();

    // Accent (border and tint) and icon colour of a type under the current theme.
    static QColor accentFor(InfoBannerType type);
    static QColor iconColorFor(InfoBannerType type);
    static QString preferenceKey(const QString& dismissalKey);

private:
    void build();
    void refreshVisibility();

    InfoBannerOptions options_;
    bool loaded_ = false;
    bool dismissed_ = false;
};

}  // namespace hm
