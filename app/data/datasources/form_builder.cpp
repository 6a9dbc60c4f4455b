#include "data/datasources/form_builder.h"

#include "core/utils/number_text.h"

namespace hm {

QString FormBuilder::text(double value) {
    return numberText(value);
}

FormBuilder& FormBuilder::repeated(const QString& name, const QStringList& values) {
    for (const QString& value : values) form_.addField(name, value);
    return *this;
}

FormBuilder& FormBuilder::file(MultipartBody::File file) {
    form_.addFile(std::move(file));
    return *this;
}

}  // namespace hm
