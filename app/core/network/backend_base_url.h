#pragma once

#include <QString>
#include <optional>

namespace hm {

// The backend base URL the run's configured HTTP client talks to: the build's unless another one was
// installed (tests point the whole data layer at a fake backend listening on a free port; none puts the
// build's back). A client already built keeps the URL it was built with.
QString backendBaseUrl();
void setBackendBaseUrl(std::optional<QString> url);

}  // namespace hm
