#pragma once

namespace hm::Glyph {

// Code points of the Material icon font used by the shared views.
inline constexpr char16_t checkCircleOutline = 0xe92d;  // check_circle_outline
inline constexpr char16_t errorOutline = 0xe001;        // error_outline
inline constexpr char16_t warningAmber = 0xf083;        // warning_amber
inline constexpr char16_t infoOutline = 0xe88f;         // info_outline
inline constexpr char16_t lockOutline = 0xe899;         // lock_outline
inline constexpr char16_t lockOpen = 0xe898;            // lock_open
inline constexpr char16_t menu = 0xe5d2;                // menu
inline constexpr char16_t sun = 0xe430;                 // wb_sunny
inline constexpr char16_t homeRepair = 0xf100;          // home_repair_service
inline constexpr char16_t schedule = 0xe8b5;            // schedule
inline constexpr char16_t forum = 0xe0bf;               // forum
inline constexpr char16_t supportAgent = 0xf0e2;        // support_agent
inline constexpr char16_t cloudOff = 0xe2c1;            // cloud_off
inline constexpr char16_t sync = 0xe627;                // sync
inline constexpr char16_t cloudUpload = 0xe2c3;         // cloud_upload
inline constexpr char16_t adminPanel = 0xef3d;          // admin_panel_settings
inline constexpr char16_t swap = 0xe8d4;                // swap_horiz
inline constexpr char16_t deleteOutline = 0xe92e;       // delete_outline
inline constexpr char16_t archive = 0xe149;             // archive
inline constexpr char16_t add = 0xe145;                 // add
inline constexpr char16_t refresh = 0xe5d5;             // refresh
inline constexpr char16_t close = 0xe5cd;               // close
inline constexpr char16_t moreHoriz = 0xe5d3;           // more_horiz
inline constexpr char16_t notificationsOff = 0xe7f6;    // notifications_off
inline constexpr char16_t accountCircle = 0xe853;       // account_circle
inline constexpr char16_t personOff = 0xe510;           // person_off
inline constexpr char16_t personOutline = 0xe7ff;       // person_outline
inline constexpr char16_t badge = 0xea67;               // badge
inline constexpr char16_t language = 0xe894;            // language
inline constexpr char16_t autoAwesome = 0xe65f;         // auto_awesome
inline constexpr char16_t chatBubbleOutline = 0xe0cb;   // chat_bubble_outline
inline constexpr char16_t touchApp = 0xe913;            // touch_app
inline constexpr char16_t check = 0xe5ca;               // check
inline constexpr char16_t systemUpdate = 0xe62a;        // system_update
inline constexpr char16_t download = 0xf090;            // download
inline constexpr char16_t openInNew = 0xe89e;           // open_in_new
inline constexpr char16_t groupAdd = 0xe7f0;            // group_add
inline constexpr char16_t installDesktop = 0xeb71;      // install_desktop
inline constexpr char16_t arrowBack = 0xe5c4;           // arrow_back
inline constexpr char16_t trendingUp = 0xe8e5;          // trending_up
inline constexpr char16_t trendingDown = 0xe8e3;        // trending_down
inline constexpr char16_t contentCopy = 0xe14d;         // content_copy
inline constexpr char16_t chevronRight = 0xe5cc;        // chevron_right
inline constexpr char16_t business = 0xe0af;            // business
inline constexpr char16_t image = 0xe3f4;               // image
inline constexpr char16_t brokenImage = 0xe3ad;         // broken_image
inline constexpr char16_t photo = 0xe410;               // photo
inline constexpr char16_t save = 0xe161;                // save
inline constexpr char16_t inbox = 0xe156;               // inbox
inline constexpr char16_t search = 0xe8b6;              // search
inline constexpr char16_t receipt = 0xef6e;             // receipt_long
inline constexpr char16_t people = 0xe7fc;              // people_outline
inline constexpr char16_t dashboard = 0xe871;           // dashboard
inline constexpr char16_t settings = 0xe8b8;            // settings
inline constexpr char16_t folder = 0xe2c8;              // folder_open
inline constexpr char16_t payments = 0xef63;            // payments
inline constexpr char16_t calendar = 0xe935;            // calendar_today
inline constexpr char16_t inventory = 0xe1a1;           // inventory_2
inline constexpr char16_t analytics = 0xef3e;           // analytics
inline constexpr char16_t home = 0xe88a;                // home
inline constexpr char16_t construction = 0xea3c;        // construction
inline constexpr char16_t jobs = 0xe7ee;                // domain
inline constexpr char16_t calendarMonth = 0xebcc;       // calendar_month
inline constexpr char16_t requestQuote = 0xf1b6;        // request_quote
inline constexpr char16_t attachMoney = 0xe227;         // attach_money
inline constexpr char16_t groups = 0xf233;              // groups
inline constexpr char16_t contacts = 0xe0ba;            // contacts
inline constexpr char16_t barChart = 0xe26b;            // bar_chart

// Form controls.
inline constexpr char16_t emailOutline = 0xe0be;     // mail_outline
inline constexpr char16_t visibility = 0xe8f4;       // visibility
inline constexpr char16_t visibilityOff = 0xe8f5;    // visibility_off
inline constexpr char16_t arrowDropDown = 0xe5c5;    // arrow_drop_down
inline constexpr char16_t expandLess = 0xe5ce;       // expand_less
inline constexpr char16_t tune = 0xe429;             // tune
inline constexpr char16_t person = 0xe7fd;           // person
inline constexpr char16_t personAdd = 0xe7fe;        // person_add
inline constexpr char16_t personSearch = 0xf106;     // person_search
inline constexpr char16_t searchOff = 0xea76;        // search_off
inline constexpr char16_t phone = 0xe0cd;            // phone
inline constexpr char16_t event = 0xe878;            // event
inline constexpr char16_t uploadFile = 0xe9fc;       // upload_file
inline constexpr char16_t insertDriveFile = 0xe24d;  // insert_drive_file
inline constexpr char16_t pictureAsPdf = 0xe415;     // picture_as_pdf
inline constexpr char16_t locationOn = 0xe55f;       // location_on
inline constexpr char16_t zoomIn = 0xe8ff;           // zoom_in
inline constexpr char16_t zoomOut = 0xe900;          // zoom_out
inline constexpr char16_t print = 0xe8ad;            // print
inline constexpr char16_t folderOpen = 0xe2c8;       // folder_open
inline constexpr char16_t block = 0xe14b;            // block

}  // namespace hm::Glyph
