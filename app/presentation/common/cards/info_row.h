#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

namespace hm {

struct InfoRowOptions {
    std::function<void()> onTap;     // makes the whole row tappable
    QColor valueColor;               // the text colour when invalid
    std::optional<int> valueWeight;  // medium (500) when none
    int maxLines = 0;                // 0: every line
    bool copyable = false;           // a copy button, for a value that is not blank
};

// The detail row of detail cards and sheets: an icon, a small label and the value under it. The value is
// selectable plain text; with `copyable` a button puts it on the clipboard.
class InfoRow : public QWidget {
    Q_OBJECT
public:
    InfoRow(const QString& label, const QString& value, char16_t icon, InfoRowOptions options = {},
            QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> onTap_;
};

}  // namespace hm
