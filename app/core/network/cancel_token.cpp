#include "core/network/cancel_token.h"

namespace hm {

void CancelToken::cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    emit cancelled();
}

}  // namespace hm
