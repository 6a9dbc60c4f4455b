#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/features/clients/client_source.h"

namespace hm {

class AppDropdownField;

// The form's "Client Source" list of all sources. It has no empty entry: with no stored source it shows
// nothing chosen, and once a source is chosen it can be changed but not cleared.
class ClientSourceField : public QWidget {
    Q_OBJECT
public:
    ClientSourceField(std::optional<ClientSource> value, std::function<void(ClientSource)> onChanged,
                      QWidget* parent = nullptr);

    void setValue(std::optional<ClientSource> value);
    std::optional<ClientSource> value() const;
    AppDropdownField* dropdown() const { return dropdown_; }

private:
    AppDropdownField* dropdown_;
};

}  // namespace hm
