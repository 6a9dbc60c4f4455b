#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

namespace hm {

class AppFormField;

// Asks for the name of a quote area: "New Area" when creating, "Rename" with the old name filled in.
class QuoteAreaNameDialog : public QDialog {
public:
    explicit QuoteAreaNameDialog(const QString& initial, QWidget* parent = nullptr);

    AppFormField* field() const { return field_; }
    std::optional<QString> answer() const { return answer_; }
    void submit();

private:
    AppFormField* field_;
    std::optional<QString> answer_;
};

// The trimmed name, or none when the dialog was cancelled or the name is blank.
QCoro::Task<std::optional<QString>> askQuoteAreaName(QWidget* context, QString initial);

}  // namespace hm
