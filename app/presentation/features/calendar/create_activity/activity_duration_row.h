#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace hm {

// A duration typed in minutes or hours with a "min" / "hr" switch. The text is what the user sees; the
// minutes (none when the text does not read) are what is sent.
class ActivityDurationRow : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(bool inHours)> unitChanged;
        std::function<void(std::optional<int> minutes)> minutesChanged;
        std::function<void(const QString& text)> textChanged;
    };
    ActivityDurationRow(const QString& text, bool inHours, Callbacks callbacks, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    bool inHours() const { return inHours_; }
    void switchUnit(bool toHours);

private:
    void showUnit();

    Callbacks callbacks_;
    bool inHours_;
    QLineEdit* field_;
    QPushButton* minutes_;
    QPushButton* hours_;
};

}  // namespace hm
