#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {

namespace {

// Project types the system ships with, by their stored key.
constexpr l10n::KeyedText kSystemProjectTypes[] = {
    {"kitchen_remodel", "Kitchen Remodel", "Reforma de cozinha", "Remodelación de cocina"},
    {"bathroom_remodel", "Bathroom Remodel", "Reforma de banheiro", "Remodelación de baño"},
    {"addition", "Addition", "Ampliação", "Ampliación"},
    {"whole_home_remodel", "Whole-Home Remodel", "Reforma completa", "Remodelación completa"},
    {"new_home", "New Home", "Casa nova", "Casa nueva"},
    {"basement_finish", "Basement Finish", "Acabamento de porão", "Acabado de sótano"},
    {"deck_outdoor", "Deck / Outdoor", "Deck / área externa", "Deck / exterior"},
    {"roofing", "Roofing", "Telhado", "Techo"},
    {"siding_exterior", "Siding / Exterior", "Fachada / revestimento externo", "Revestimiento / exterior"},
    {"flooring", "Flooring", "Piso", "Pisos"},
    {"painting", "Painting", "Pintura", "Pintura"},
    {"tenant_improvement", "Tenant Improvement", "Adequação comercial", "Mejoras para inquilino"},
    {"service_repair", "Service / Repair", "Serviço / reparo", "Servicio / reparación"},
};

}  // namespace

QString AppLocalizations::translateProjectType(const QString& key, bool isSystem) const {
    if (!isSystem) return key;
    for (const l10n::KeyedText& row : kSystemProjectTypes) {
        if (key == QLatin1String(row.key)) return l10n::pickRow(*this, row);
    }
    // Keys of the earlier, stone-shop project types still stored on older jobs.
    using Getter = QString (AppLocalizations::*)() const;
    static const struct {
        const char* key;
        Getter getter;
    } kOlderTypes[] = {
        {"kitchen", &AppLocalizations::projectTypeKitchen},
        {"bathroom", &AppLocalizations::projectTypeBathroom},
        {"vanity", &AppLocalizations::projectTypeVanity},
        {"fireplace", &AppLocalizations::projectTypeFireplace},
        {"bar", &AppLocalizations::projectTypeBar},
        {"laundry", &AppLocalizations::projectTypeLaundry},
        {"outdoor_kitchen", &AppLocalizations::projectTypeOutdoorKitchen},
        {"island", &AppLocalizations::projectTypeIsland},
        {"reception", &AppLocalizations::projectTypeReception},
        {"office", &AppLocalizations::projectTypeOffice},
        {"shower", &AppLocalizations::projectTypeShower},
        {"tub_surround", &AppLocalizations::projectTypeTubSurround},
        {"backsplash", &AppLocalizations::projectTypeBacksplash},
        {"floor", &AppLocalizations::projectTypeFloor},
        {"wall", &AppLocalizations::projectTypeWall},
        {"staircase", &AppLocalizations::projectTypeStaircase},
        {"window_sill", &AppLocalizations::projectTypeWindowSill},
        {"other", &AppLocalizations::accountTypeOther},
    };
    for (const auto& row : kOlderTypes) {
        if (key == QLatin1String(row.key)) return (this->*row.getter)();
    }
    return key;
}

}  // namespace hm
