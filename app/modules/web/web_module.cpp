// The embedded browser's plug-in library: the application loads it the first time a view needs a page.
#include <QtGlobal>

#include "modules/web/engine_web_view.h"
#include "presentation/common/modules/module_apis.h"

namespace {

hm::ModuleWebView* createEngineWebView(const hm::WebViewRules& rules, QWidget* parent) {
    return new hm::EngineWebView(rules, parent);
}

const hm::WebModuleApi kWebModuleApi{hm::kHeavyModuleApiVersion, &createEngineWebView};

}  // namespace

extern "C" Q_DECL_EXPORT const hm::WebModuleApi* hm_web_module_api() {
    return &kWebModuleApi;
}
