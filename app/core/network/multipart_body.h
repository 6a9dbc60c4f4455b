#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace hm {

// A multipart form body (fields and files). It is a plain value: every send encodes it afresh, so a
// resend repeats exactly the same fields and files; files given by path are read again at each encoding.
class MultipartBody {
public:
    struct Field {
        QString name;
        QString value;
    };
    struct File {
        QString name;      // the form field name, e.g. "file"
        QString filename;  // sent in the Content-Disposition
        QByteArray contentType = "application/octet-stream";
        QByteArray data;  // used when `path` is empty
        QString path;     // a file on disk, read when the body is encoded
    };

    MultipartBody();

    MultipartBody& addField(const QString& name, const QString& value);
    MultipartBody& addFile(File file);
    // A file part from bytes whose content type follows from the file name's extension.
    MultipartBody& addBytes(const QString& name, const QString& filename, const QByteArray& data);

    // "image/jpeg" for "a.JPG", "application/pdf" for "b.pdf" ...; "application/octet-stream" when unknown.
    static QByteArray contentTypeForFileName(const QString& filename);

    const QList<Field>& fields() const { return fields_; }
    const QList<File>& files() const { return files_; }
    const QByteArray& boundary() const { return boundary_; }

    // "multipart/form-data; boundary=..."
    QByteArray contentType() const;
    // The wire form. False (and `error` set) when a file given by path cannot be read.
    bool encode(QByteArray* out, QString* error = nullptr) const;
    // A fresh copy with the same fields, files and boundary, for a resend.
    MultipartBody clone() const { return *this; }

private:
    QList<Field> fields_;
    QList<File> files_;
    QList<bool> isFileInOrder_;  // the parts as added: a field (false) or a file (true), in turn
    QByteArray boundary_;
};

}  // namespace hm
