#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

namespace hm {

class AppFormField;

// Asks for the name of a new local folder. The answer is the typed name trimmed, or none when the dialog
// was cancelled or dismissed.
class FolderNameDialog : public QDialog {
public:
    explicit FolderNameDialog(QWidget* parent = nullptr);

    std::optional<QString> answer() const { return answer_; }
    AppFormField* field() const { return field_; }
    void submit();

    static QCoro::Task<std::optional<QString>> ask(QWidget* context);

private:
    AppFormField* field_;
    std::optional<QString> answer_;
};

}  // namespace hm
