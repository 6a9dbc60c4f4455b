#include "core/network/http_headers.h"

namespace hm {

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) {
    for (const auto& entry : entries) set(entry.first, entry.second);
}

qsizetype HttpHeaders::indexOf(const QByteArray& name) const {
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void HttpHeaders::set(const QByteArray& name, const QByteArray& value) {
    const qsizetype i = indexOf(name);
    if (i >= 0)
        entries_[i].second = value;
    else
        entries_.append({name, value});
}

void HttpHeaders::remove(const QByteArray& name) {
    const qsizetype i = indexOf(name);
    if (i >= 0) entries_.removeAt(i);
}

bool HttpHeaders::contains(const QByteArray& name) const {
    return indexOf(name) >= 0;
}

QByteArray HttpHeaders::value(const QByteArray& name) const {
    const qsizetype i = indexOf(name);
    return i >= 0 ? entries_[i].second : QByteArray();
}

}  // namespace hm
