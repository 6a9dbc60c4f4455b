#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <optional>

#include "data/models/company_color.h"

class QVBoxLayout;
class QProgressBar;
class QToolButton;

namespace hm {

class ColorWheel;

// The company's saved colours and how to change them. The app wires it to the signed-in company's record;
// without a company id the dialog offers no company controls.
struct CompanyColorSource {
    std::optional<QString> companyId;
    std::function<QList<CompanyColor>()> colors;
    std::function<std::optional<JsonValue>()> portalSettings;  // none while the company record loads
    std::function<QCoro::Task<void>(QString companyId, JsonValue body)> updateCompany;
    std::function<void()> reload;
    // Registers a callback for every reload of the company record.
    std::function<void(QObject* receiver, std::function<void()>)> watch;
};

// Picks one colour from a wheel, the preset palette or the company's saved colours, and manages the
// saved colours. The colour reaches the caller only on Confirm.
class UnifiedColorPickerDialog : public QDialog {
    Q_OBJECT
public:
    enum class RemoveAction { cancel, replace, removeAnyway };
    // The questions the dialog asks; tests answer them without windows.
    struct Prompts {
        std::function<QCoro::Task<std::optional<CompanyColor>>(QWidget*, QString title, QString label,
                                                               QString hex)>
            colorForm;
        std::function<QCoro::Task<RemoveAction>(QWidget*)> inUse;
        std::function<QCoro::Task<std::optional<CompanyColor>>(QWidget*, QList<CompanyColor>)> replacement;
    };

    UnifiedColorPickerDialog(QString initialHex, std::function<void(const QString&)> onColorSelected,
                             std::optional<QString> title, QStringList extraColors, CompanyColorSource source,
                             QWidget* parent);

    using QDialog::show;
    static QCoro::Task<void> show(QWidget* context, QString initialHex,
                                  std::function<void(const QString&)> onColorSelected,
                                  std::optional<QString> title, CompanyColorSource source);

    static const QStringList& presetColors();

    void updateHex(const QString& hex);
    const QString& currentHex() const { return currentHex_; }
    void confirm();
    void setManaging(bool managing);
    bool isSaving() const { return saving_; }
    bool canAddCompanyColor() const;
    void setPrompts(Prompts prompts) { prompts_ = std::move(prompts); }

    QCoro::Task<void> addCompanyColor();
    QCoro::Task<void> editCompanyColor(int index);
    QCoro::Task<void> removeCompanyColor(int index);

private:
    QCoro::Task<void> saveBrandColors(QList<CompanyColor> colors, QString successText);
    void rebuildCompanySection();
    void rebuildPresets();
    QWidget* manageRow(const CompanyColor& colour, int index);

    QString currentHex_;
    std::function<void(const QString&)> onColorSelected_;
    QStringList extraColors_;
    CompanyColorSource source_;
    Prompts prompts_;
    bool managing_ = false;
    bool saving_ = false;
    ColorWheel* wheel_ = nullptr;
    QToolButton* addButton_ = nullptr;
    QToolButton* manageButton_ = nullptr;
    QVBoxLayout* companyBody_ = nullptr;
    QProgressBar* savingBar_ = nullptr;
    QWidget* presetHost_ = nullptr;
};

}  // namespace hm
