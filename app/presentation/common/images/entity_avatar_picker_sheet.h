#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/common/images/avatar_presets.h"

class QGridLayout;
class QPushButton;

namespace hm {

// What the sheet needs from outside: a cropped square photo from the user, and file storage.
struct AvatarPickerServices {
    std::function<QCoro::Task<std::optional<QByteArray>>(QObject* context)> pickAndCrop;
    std::function<QCoro::Task<QString>(QByteArray bytes, QString fileName, QString folder,
                                       QByteArray contentType)>
        upload;
    std::function<qint64()> nowMs;

    // The desktop picker with the crop page, and the backend's file storage.
    static AvatarPickerServices defaults();
};

// Sets or removes the picture of a client, an account or a supplier: a cropped photo or one of the kind's
// presets, uploaded before the sheet closes with the stored file's URL.
class EntityAvatarPickerSheet : public QWidget {
    Q_OBJECT
public:
    EntityAvatarPickerSheet(AvatarEntityKind kind, QString entityName, std::optional<QString> currentUrl,
                            AvatarPickerServices services, QWidget* parent = nullptr);

    QCoro::Task<void> choosePreset(int index);
    QCoro::Task<void> chooseFromGallery();
    void removeAvatar();

    bool isBusy() const { return busy_; }
    std::optional<int> busyPreset() const { return busyPreset_; }
    bool offersRemoval() const { return removeButton_ != nullptr; }

signals:
    // The sheet is done: the new URL, or none when the picture was removed.
    void chosen(const std::optional<QString>& url);

private:
    QCoro::Task<QString> uploadWithTag(QByteArray bytes, QString tag);
    void setBusy(bool busy, std::optional<int> preset = std::nullopt);
    void buildPresets();

    AvatarEntityKind kind_;
    QString entityName_;
    AvatarPickerServices services_;
    bool busy_ = false;
    std::optional<int> busyPreset_;
    QPushButton* galleryButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QGridLayout* grid_ = nullptr;
};

// Opens the sheet; onChanged gets the new URL (or none for a removal) once, after the sheet has closed.
// Dismissing the sheet reports nothing.
QCoro::Task<void> showEntityAvatarPicker(QWidget* context, std::optional<QString> currentUrl,
                                         AvatarEntityKind kind, QString entityName,
                                         std::function<void(std::optional<QString>)> onChanged,
                                         AvatarPickerServices services = AvatarPickerServices::defaults());

}  // namespace hm
