#pragma once

// Hosts and numbers of the links the application hands to other programs. Build settings: a build may
// override any of them with a compile definition of the same name.

#ifndef HM_PORTAL_BASE_DOMAIN
#define HM_PORTAL_BASE_DOMAIN "hollowmere.app"
#endif
#ifndef HM_STAGING_PORTAL_BASE_DOMAIN
#define HM_STAGING_PORTAL_BASE_DOMAIN "hollowmere-staging.app"
#endif
#ifndef HM_API_HOST
#define HM_API_HOST "api.hollowmere.app"
#endif
#ifndef HM_STAGING_API_HOST
#define HM_STAGING_API_HOST "api.hollowmere-staging.app"
#endif
#ifndef HM_QUICKBOOKS_APP_HOST
#define HM_QUICKBOOKS_APP_HOST "app.qbo.intuit.com"
#endif
#ifndef HM_QUICKBOOKS_SANDBOX_APP_HOST
#define HM_QUICKBOOKS_SANDBOX_APP_HOST "app.sandbox.qbo.intuit.com"
#endif
#ifndef HM_GOOGLE_MAPS_HOST
#define HM_GOOGLE_MAPS_HOST "www.google.com"
#endif
#ifndef HM_GRAVATAR_HOST
#define HM_GRAVATAR_HOST "www.gravatar.com"
#endif
#ifndef HM_WHATSAPP_CHAT_ENDPOINT
#define HM_WHATSAPP_CHAT_ENDPOINT "https://wa.me"
#endif
// The operator's support line in international form ("+" and the calling code); empty until a build sets it.
#ifndef HM_SUPPORT_WHATSAPP_NUMBER
#define HM_SUPPORT_WHATSAPP_NUMBER ""
#endif
