#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace hm::test {

// Points the application-support folder (preferences, box store, downloads) at a fresh temporary folder
// for the lifetime of this object, through HM_APP_SUPPORT_DIR, and restores the previous setting after.
class TempAppSupport {
public:
    TempAppSupport();
    ~TempAppSupport();
    TempAppSupport(const TempAppSupport&) = delete;
    TempAppSupport& operator=(const TempAppSupport&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    bool hadPrevious_ = false;
    QByteArray previous_;
};

}  // namespace hm::test
