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
inline constexpr char16_t devices = 0xe1b1;             // devices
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
inline constexpr char16_t edit = 0xe3c9;                // edit
inline constexpr char16_t tag = 0xe9ef;                 // tag
inline constexpr char16_t installDesktop = 0xeb71;      // install_desktop
inline constexpr char16_t arrowBack = 0xe5c4;           // arrow_back
inline constexpr char16_t arrowForward = 0xe5c8;        // arrow_forward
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

// Trash and preferences.
inline constexpr char16_t restore = 0xe8b3;             // restore
inline constexpr char16_t history = 0xe889;             // history
inline constexpr char16_t sort = 0xe164;                // sort
inline constexpr char16_t viewInAr = 0xe9fe;            // view_in_ar
inline constexpr char16_t workOutline = 0xe943;         // work_outline
inline constexpr char16_t shoppingCart = 0xe8cc;        // shopping_cart
inline constexpr char16_t shoppingBag = 0xf1cc;         // shopping_bag
inline constexpr char16_t assignment = 0xe85d;          // assignment
inline constexpr char16_t description = 0xe873;         // description
inline constexpr char16_t gavel = 0xe90e;               // gavel
inline constexpr char16_t labelOutline = 0xe893;        // label_outline
inline constexpr char16_t deleteIcon = 0xe872;          // delete
inline constexpr char16_t flag = 0xe153;                // flag
inline constexpr char16_t accessTime = 0xe192;          // access_time
inline constexpr char16_t accessTimeFilled = 0xefd6;    // access_time_filled
inline constexpr char16_t keyboard = 0xe312;            // keyboard
inline constexpr char16_t viewAgenda = 0xe8e9;          // view_agenda
inline constexpr char16_t squareFoot = 0xea49;          // square_foot
inline constexpr char16_t straighten = 0xe41c;          // straighten
inline constexpr char16_t notifications = 0xe7f4;       // notifications
inline constexpr char16_t notificationsActive = 0xe7f7; // notifications_active
inline constexpr char16_t timer = 0xe425;               // timer
inline constexpr char16_t cameraAlt = 0xe3b0;           // camera_alt
inline constexpr char16_t engineering = 0xea3d;         // engineering
inline constexpr char16_t palette = 0xe40a;             // palette
inline constexpr char16_t smartphone = 0xe32c;          // smartphone
inline constexpr char16_t dateRange = 0xe916;           // date_range
inline constexpr char16_t formatSize = 0xe245;          // format_size
inline constexpr char16_t densityMedium = 0xeb9e;       // density_medium
inline constexpr char16_t roundedCorner = 0xe920;       // rounded_corner
inline constexpr char16_t viewColumn = 0xe8ec;          // view_column
inline constexpr char16_t viewSidebar = 0xf114;         // view_sidebar
inline constexpr char16_t lightMode = 0xe518;           // light_mode
inline constexpr char16_t darkMode = 0xe51c;            // dark_mode
inline constexpr char16_t brightnessAuto = 0xe1ab;      // brightness_auto

// Reminders and the activity timer.
inline constexpr char16_t pause = 0xe034;         // pause
inline constexpr char16_t remove = 0xe15b;        // remove
inline constexpr char16_t snooze = 0xe046;        // snooze
inline constexpr char16_t scheduleSend = 0xea0a;  // schedule_send
inline constexpr char16_t login = 0xea77;         // login
inline constexpr char16_t logout = 0xe9ba;        // logout
inline constexpr char16_t eventBusy = 0xe615;     // event_busy
inline constexpr char16_t restaurant = 0xe56c;    // restaurant
inline constexpr char16_t alarm = 0xe855;         // alarm
inline constexpr char16_t checkCircle = 0xe86c;   // check_circle
inline constexpr char16_t skipNext = 0xe044;      // skip_next

// Permission prompts.
inline constexpr char16_t nearMe = 0xe569;         // near_me
inline constexpr char16_t localShipping = 0xe558;  // local_shipping
inline constexpr char16_t map = 0xe55b;            // map
inline constexpr char16_t newReleases = 0xe031;    // new_releases
inline constexpr char16_t chat = 0xe0b7;           // chat

// Time clock and crew time.
inline constexpr char16_t locationOff = 0xe0c7;      // location_off
inline constexpr char16_t whereToVote = 0xe177;      // where_to_vote
inline constexpr char16_t healthAndSafety = 0xe1d5;  // health_and_safety
inline constexpr char16_t pendingActions = 0xf1bb;   // pending_actions
inline constexpr char16_t freeBreakfast = 0xeb44;    // free_breakfast
inline constexpr char16_t timeline = 0xe922;         // timeline
}  // namespace hm::Glyph
