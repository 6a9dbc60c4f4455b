#include "core/network/multipart_body.h"

#include <QFile>
#include <QMimeDatabase>
#include <QRandomGenerator>

namespace hm {
namespace {

// Quotes and line breaks would end the Content-Disposition value early; the form names are ours and the
// file names come from the user's disk.
QByteArray dispositionValue(const QString& text) {
    QByteArray out = text.toUtf8();
    out.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return out;
}

}  // namespace

MultipartBody::MultipartBody() {
    auto* random = QRandomGenerator::system();
    boundary_ = "--hm-form-boundary-" + QByteArray::number(random->generate64(), 16) +
                QByteArray::number(random->generate64(), 16);
}

MultipartBody& MultipartBody::addField(const QString& name, const QString& value) {
    fields_.append({name, value});
    isFileInOrder_.append(false);
    return *this;
}

MultipartBody& MultipartBody::addFile(File file) {
    files_.append(std::move(file));
    isFileInOrder_.append(true);
    return *this;
}

MultipartBody& MultipartBody::addBytes(const QString& name, const QString& filename, const QByteArray& data) {
    return addFile({name, filename, contentTypeForFileName(filename), data, {}});
}

QByteArray MultipartBody::contentTypeForFileName(const QString& filename) {
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(filename, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return "application/octet-stream";
    return type.name().toUtf8();
}

QByteArray MultipartBody::contentType() const {
    return "multipart/form-data; boundary=" + boundary_;
}

bool MultipartBody::encode(QByteArray* out, QString* error) const {
    // Parts go out in the order they were added: some endpoints read the file before the fields.
    QByteArray body;
    qsizetype nextField = 0;
    qsizetype nextFile = 0;
    for (const bool isFile : isFileInOrder_) {
        if (!isFile) {
            const Field& field = fields_[nextField++];
            body += "--" + boundary_ + "\r\n";
            body += "content-disposition: form-data; name=\"" + dispositionValue(field.name) + "\"\r\n\r\n";
            body += field.value.toUtf8() + "\r\n";
            continue;
        }
        const File& file = files_[nextFile++];
        QByteArray data = file.data;
        if (!file.path.isEmpty()) {
            QFile source(file.path);
            if (!source.open(QIODevice::ReadOnly)) {
                if (error) *error = source.errorString();
                return false;
            }
            data = source.readAll();
        }
        body += "--" + boundary_ + "\r\n";
        body += "content-disposition: form-data; name=\"" + dispositionValue(file.name) + "\"; filename=\"" +
                dispositionValue(file.filename) + "\"\r\n";
        body += "content-type: " + file.contentType + "\r\n\r\n";
        body += data + "\r\n";
    }
    body += "--" + boundary_ + "--\r\n";
    *out = std::move(body);
    return true;
}

}  // namespace hm
