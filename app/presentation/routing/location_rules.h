#pragma once

#include <QString>
#include <optional>

namespace hm {

// Plain-text rules about locations that the redirect and the route guards share.
class LocationRules {
public:
    // Locations open without sign-in: sign-in, sign-up, password reset, e-mail verification, the sign-in
    // callbacks, invitations and the splash. Every other location asks for sign-in first.
    static bool isPublic(const QString& path);
    static bool isProtected(const QString& path) { return !isPublic(path); }

    // A target that stays inside the app: one absolute path ("/" then not "/" or "\"), no scheme, no host.
    static bool isInAppPath(const QString& location);

    // Old detail links (/projects/42, /quotes/<uuid>, /activities/17, /invoices/9) to the current detail
    // routes; anything else comes back unchanged.
    static QString resolveLegacyDetailUrl(const QString& location);

    // The location a link of the app's own scheme ("hollowmere://clients?tab=all") names, when that location
    // is one links may open; none otherwise.
    static std::optional<QString> customSchemeTarget(const QString& host, const QString& path,
                                                     const QString& query);
    static bool deepLinkAllowed(const QString& path);

    // "/a" matches "/a" and everything under "/a/".
    static bool underPrefix(const QString& path, const QString& prefix);
};

}  // namespace hm
