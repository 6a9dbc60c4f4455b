#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace hm {

// How the profile screens get a new picture: the user picks and crops it, then it is stored and its
// address goes on the profile. Tests replace both steps.
struct ProfilePhoto {
    // The cropped picture, or none when the user cancelled.
    std::function<QCoro::Task<std::optional<QByteArray>>(QObject* context)> pick{};
    // Stores the file under the name and hands back the stored picture's address.
    std::function<QCoro::Task<QString>(QString fileName, QString filePath)> uploadImage{};

    // The application's picker and file storage.
    static ProfilePhoto defaults();

    // Writes the picture to the temporary folder as "profile_<id>.jpg", stores it as "<id>.jpg" and
    // returns its address. The temporary file goes whatever happened, so a failed upload leaves no copy
    // of the user's picture behind. Takes its own copy of the storing step: the screen that started it
    // may close while it runs.
    static QCoro::Task<QString> upload(std::function<QCoro::Task<QString>(QString, QString)> uploadImage,
                                       QByteArray bytes, QString userId);
};

}  // namespace hm
