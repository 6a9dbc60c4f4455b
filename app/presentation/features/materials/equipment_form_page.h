#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "data/json/json_fwd.h"
#include "presentation/shared/navigation/page_navigator.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace hm {

class MaterialsRepository;
namespace state {
class ProviderContainer;
}

// What the three equipment forms share: a title bar, the fields in a 760-wide column, the error line and a
// "Save" button that is off while a save runs. Each save attempt carries a new "client_token", so the
// backend can tell a retried attempt from a new one. A saved form closes itself.
class EquipmentFormPage : public QWidget {
public:
    ~EquipmentFormPage() override;

    QCoro::Task<> save();
    bool isSaving() const { return saving_; }
    QString errorText() const;
    QPushButton* saveButton() const { return saveButton_; }

protected:
    EquipmentFormPage(state::ProviderContainer& container, const QString& title, PageHandle page,
                      QWidget* parent = nullptr);
    // Lays the form out; call once from the subclass constructor.
    void setFields(const QList<QWidget*>& fields);
    // A refusal made before anything is sent.
    virtual std::optional<QString> check() const { return std::nullopt; }
    // The request body without its token.
    virtual Json body() const = 0;
    virtual QCoro::Task<Json> send(std::shared_ptr<MaterialsRepository> repository, Json body) const = 0;

private:
    void showError(const std::optional<QString>& text);

    state::ProviderContainer& container_;
    PageHandle page_;
    QVBoxLayout* layout_;
    QLabel* error_;
    QPushButton* saveButton_;
    bool saving_ = false;
};

}  // namespace hm
