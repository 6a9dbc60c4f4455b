#include "support/temp_app_support.h"

namespace hm::test {

namespace {
constexpr const char* kVariable = "HM_APP_SUPPORT_DIR";
}

TempAppSupport::TempAppSupport()
    : hadPrevious_(qEnvironmentVariableIsSet(kVariable)), previous_(qgetenv(kVariable)) {
    qputenv(kVariable, dir_.path().toUtf8());
}

TempAppSupport::~TempAppSupport() {
    if (hadPrevious_) {
        qputenv(kVariable, previous_);
    } else {
        qunsetenv(kVariable);
    }
}

}  // namespace hm::test
