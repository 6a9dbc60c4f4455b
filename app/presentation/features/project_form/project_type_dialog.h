#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace hm {

// What the job-type editor answers: the trimmed name (never empty), the icon key (none until a tile is
// tapped) and the colour key.
struct ProjectTypeLook {
    QString name;
    std::optional<QString> icon;
    QString color = QStringLiteral("purple");
    bool operator==(const ProjectTypeLook&) const = default;
};

// Names a job type and gives it a colour and an icon, with a live preview of the chip.
class ProjectTypeDialog : public QDialog {
public:
    ProjectTypeDialog(ProjectTypeLook initial, bool isEdit, QWidget* parent = nullptr);

    static QCoro::Task<std::optional<ProjectTypeLook>> ask(QWidget* context, ProjectTypeLook initial,
                                                           bool isEdit);

    ProjectTypeLook look() const;
    QLineEdit* nameField() const { return name_; }
    QLabel* preview() const { return preview_; }
    QList<QToolButton*> swatches() const { return swatches_; }
    QList<QToolButton*> iconTiles() const { return tiles_; }
    // Closes with the look when the trimmed name is not empty.
    void trySave();

private:
    void refresh();

    ProjectTypeLook look_;
    QLineEdit* name_ = nullptr;
    QLabel* preview_ = nullptr;
    QList<QToolButton*> swatches_;
    QList<QToolButton*> tiles_;
};

}  // namespace hm
