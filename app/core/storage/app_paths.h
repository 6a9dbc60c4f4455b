#pragma once

#include <QString>

namespace hm {

// Where the application keeps its own files. HM_APP_SUPPORT_DIR overrides the platform folder, so tests
// and the demo run never touch a real user's data.
class AppPaths {
public:
    // Created on first use; throws StoreError when it cannot be created.
    static QString appSupportDir();
    static QString preferencesFile();
    static QString boxStoreFile();
};

}  // namespace hm
