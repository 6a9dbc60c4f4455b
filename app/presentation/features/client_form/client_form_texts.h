#pragma once

#include <QString>

namespace hm {

// The few texts the client form words itself, in English, Portuguese and Spanish, following the
// installed interface language.
struct ClientFormTexts {
    static QString viewClientShort();
    static QString allClientsShort();
    static QString gravatarReplaceQuestion();
    static QString qbCustomerWithoutId();
};

}  // namespace hm
