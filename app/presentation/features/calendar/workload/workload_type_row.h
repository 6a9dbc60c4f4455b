#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace hm {

// One activity type of a day: its area, count and unmeasured jobs, and, when the company set a daily target,
// what is left or how far over it is, with a bar.
class WorkloadTypeRow : public QWidget {
    Q_OBJECT
public:
    struct Figures {
        QString label;
        QColor color;
        double sqft = 0;
        int count = 0;
        int unmeasured = 0;
        std::optional<double> target;
    };
    explicit WorkloadTypeRow(Figures figures, QWidget* parent = nullptr);

    QString lineText() const { return lineText_; }

private:
    QString lineText_;
};

}  // namespace hm
