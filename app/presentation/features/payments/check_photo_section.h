#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <functional>
#include <optional>

#include "core/services/platform_image_picker.h"

namespace hm {

// The check photo of a payment by check: an attach button, or the picked photo with a remove button and
// "Replace Photo". The owning screen keeps the photo and rebuilds the section with it.
class CheckPhotoSection : public QFrame {
public:
    using Picker = std::function<QCoro::Task<std::optional<PlatformFile>>(QWidget*)>;

    CheckPhotoSection(std::optional<PlatformFile> photo,
                      std::function<void(std::optional<PlatformFile>)> onChanged, QWidget* parent = nullptr);

    QCoro::Task<> pick();
    void setPicker(Picker picker) { picker_ = std::move(picker); }

private:
    std::function<void(std::optional<PlatformFile>)> onChanged_;
    Picker picker_;
};

}  // namespace hm
