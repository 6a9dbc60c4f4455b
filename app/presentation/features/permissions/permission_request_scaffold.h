#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QPushButton;

namespace hm {

struct PermissionBenefit {
    char16_t icon = 0;
    QString text;
};

struct PermissionRequestContent {
    char16_t icon = 0;
    QString title;
    QString description;
    QList<PermissionBenefit> benefits;
    QString privacyNote;
};

// The dark full-window page that explains why the app wants a device permission before asking for it.
// There is only "Continue": whatever the system answers, the user moves on.
class PermissionRequestScaffold : public QWidget {
public:
    PermissionRequestScaffold(const PermissionRequestContent& content, std::function<void()> onContinue,
                              QWidget* parent = nullptr);

    // While loading the button is disabled and shows a small spinner with "Loading...".
    void setLoading(bool loading);
    QPushButton* continueButton() const { return button_; }

private:
    QWidget* benefitRow(const PermissionBenefit& benefit);

    QPushButton* button_ = nullptr;
    QWidget* spinner_ = nullptr;  // the busy mark and "Loading..."
};

}  // namespace hm
