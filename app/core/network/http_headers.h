#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace hm {

// Request or answer headers in the order they were added. Names compare case-insensitively; setting a
// header that is already there replaces its value in place, so it keeps its position on the wire.
class HttpHeaders {
public:
    using Entry = QPair<QByteArray, QByteArray>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries);

    void set(const QByteArray& name, const QByteArray& value);
    void remove(const QByteArray& name);
    bool contains(const QByteArray& name) const;
    // Empty when absent.
    QByteArray value(const QByteArray& name) const;

    const QList<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.isEmpty(); }
    qsizetype size() const { return entries_.size(); }

    bool operator==(const HttpHeaders&) const = default;

private:
    qsizetype indexOf(const QByteArray& name) const;

    QList<Entry> entries_;
};

}  // namespace hm
