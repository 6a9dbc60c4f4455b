#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace hm {

// Sets or clears one task's budgeted hours. Save with an empty field clears; a field that does not read as
// a number keeps the dialog open.
class ResourcePlanningHoursDialog : public QDialog {
public:
    // The result: hours, or none to clear them.
    struct Edit {
        std::optional<double> hours;
        bool operator==(const Edit&) const = default;
    };

    ResourcePlanningHoursDialog(const QString& title, const QString& start, QWidget* parent = nullptr);

    // None when dismissed.
    static std::optional<Edit> ask(QWidget* parent, const QString& title, const QString& start);
    const std::optional<Edit>& edit() const { return edit_; }
    // What the field's text gives on Save: none keeps the dialog open.
    static std::optional<Edit> read(const QString& text);

private:
    QLineEdit* field_;
    std::optional<Edit> edit_;
};

}  // namespace hm
