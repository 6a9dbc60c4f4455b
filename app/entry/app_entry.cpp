// The application library's entry point: the runner calls it once, from its event loop, after the
// window and the plug-ins exist.
#include "hm_host_api.h"
#include "presentation/app/app_main.h"

extern "C" Q_DECL_EXPORT int hm_app_entry(hm::host::Host* host) {
    if (!host) return 1;
    hm::AppMain::start(*host);
    return 0;
}
