#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "data/models/conversation.h"

namespace hm {

// What is known of a website visitor, as small chips that wrap: e-mail, phone, the page the chat began
// on and the browser's language. Under a website chat in the inbox the chips only inform; in a chat
// sheet e-mail and phone open the mail program or the dialler and the page opens in the browser — only
// as mailto:, tel: and http(s) addresses, whatever the visitor's browser sent. Without chips it takes no
// room.
class VisitorChipsStrip : public QWidget {
public:
    struct Chip {
        char16_t icon = 0;
        QString label;
        std::optional<QUrl> target;  // what a tap opens; none: not tappable
        bool operator==(const Chip&) const = default;
    };

    VisitorChipsStrip(const Conversation& chat, bool tappable, QWidget* parent = nullptr);

    // The chips of a chat: the job client's e-mail and phone (else the visitor's), the page label and the
    // language in capitals; the referrer alone gives none.
    static QList<Chip> chipsFor(const Conversation& chat);
    const QList<Chip>& chips() const { return chips_; }
    // Opens a chip's address with the outside program; anything but mailto, tel and http(s) is refused.
    static void open(const QUrl& target);

private:
    QList<Chip> chips_;
};

}  // namespace hm
