#include "presentation/features/quotes/quote_builtin_templates.h"

#include <vector>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

using L = AppLocalizations;
using TemplateTextGetter = QString (L::*)() const;

struct BuiltInLine {
    TemplateTextGetter name;
    const char* type;
    const char* unit;
};

struct BuiltInTemplate {
    const char* id;
    TemplateTextGetter name;
    TemplateTextGetter description;
    char16_t glyph;
    std::vector<BuiltInLine> lines;
};

const std::vector<BuiltInTemplate>& builtInTemplateTable() {
    static const std::vector<BuiltInTemplate> table = {
        {"kitchen_remodel",
         &L::hmTplKitchen,
         &L::hmTplKitchenDesc,
         0xeb47,  // kitchen
         {{&L::hmTplDemolition, "labor", "flat"},
          {&L::hmTplCabinets, "material", "linear_ft"},
          {&L::hmTplCounters, "material", "sqft"},
          {&L::hmTplPlumbingRough, "labor", "flat"},
          {&L::hmTplElectricalRough, "labor", "flat"},
          {&L::hmTplDrywallPaint, "labor", "flat"},
          {&L::hmTplInstall, "installation", "flat"}}},
        {"bathroom_remodel",
         &L::hmTplBathroom,
         &L::hmTplBathroomDesc,
         0xea41,  // bathtub
         {{&L::hmTplDemolition, "labor", "flat"},
          {&L::hmTplPlumbingRough, "labor", "flat"},
          {&L::hmTplTile, "material", "sqft"},
          {&L::hmTplFixtures, "material", "each"},
          {&L::hmTplDrywallPaint, "labor", "flat"},
          {&L::hmTplInstall, "installation", "flat"}}},
        {"deck",
         &L::hmTplDeck,
         &L::hmTplDeckDesc,
         0xe942,  // deck
         {{&L::hmTplFootings, "labor", "each"},
          {&L::hmTplFraming, "material", "sqft"},
          {&L::hmTplDecking, "material", "sqft"},
          {&L::hmTplRailing, "material", "linear_ft"},
          {&L::hmTplPermit, "other", "flat"}}},
        {"roof_replacement",
         &L::hmTplRoof,
         &L::hmTplRoofDesc,
         0xf201,  // roofing
         {{&L::hmTplTearOff, "labor", "sqft"},
          {&L::hmTplUnderlayment, "material", "sqft"},
          {&L::hmTplShingles, "material", "sqft"},
          {&L::hmTplFlashing, "material", "linear_ft"},
          {&L::hmTplDumpster, "other", "flat"},
          {&L::hmTplPermit, "other", "flat"}}},
        {"interior_paint",
         &L::hmTplPaint,
         &L::hmTplPaintDesc,
         0xe243,  // format_paint
         {{&L::hmTplPrep, "labor", "flat"},
          {&L::hmTplPaintMaterial, "material", "flat"},
          {&L::hmTplPaintLabor, "labor", "sqft"}}},
        {"panel_upgrade",
         &L::hmTplPanel,
         &L::hmTplPanelDesc,
         0xf102,  // electrical_services
         {{&L::hmTplPanelBreakers, "material", "each"},
          {&L::hmTplMeterMast, "material", "each"},
          {&L::hmTplGrounding, "material", "each"},
          {&L::hmTplElectricianLabor, "labor", "flat"},
          {&L::hmTplPermit, "other", "flat"}}},
        {"water_heater",
         &L::hmTplWaterHeater,
         &L::hmTplWaterHeaterDesc,
         0xe798,  // water_drop
         {{&L::hmTplWaterHeaterUnit, "material", "each"},
          {&L::hmTplWaterHeaterParts, "material", "each"},
          {&L::hmTplHaulAway, "labor", "flat"},
          {&L::hmTplPlumberLabor, "labor", "flat"},
          {&L::hmTplPermit, "other", "flat"}}},
        {"hvac_replacement",
         &L::hmTplHvac,
         &L::hmTplHvacDesc,
         0xeb3b,  // ac_unit
         {{&L::hmTplHvacEquipment, "material", "each"},
          {&L::hmTplLineSet, "material", "each"},
          {&L::hmTplThermostat, "material", "each"},
          {&L::hmTplHaulAway, "labor", "flat"},
          {&L::hmTplHvacLabor, "labor", "flat"},
          {&L::hmTplPermit, "other", "flat"}}},
    };
    return table;
}

}  // namespace

QList<QuoteTemplate> builtInQuoteTemplates(const AppLocalizations& texts) {
    QList<QuoteTemplate> templates;
    for (const BuiltInTemplate& row : builtInTemplateTable()) {
        QuoteTemplate entry;
        entry.id = QString::fromLatin1(row.id);
        entry.name = (texts.*row.name)();
        entry.description = (texts.*row.description)();
        for (const BuiltInLine& line : row.lines) {
            QuoteTemplateItem item;
            item.type = QString::fromLatin1(line.type);
            item.name = (texts.*line.name)();
            item.unit = QString::fromLatin1(line.unit);
            entry.items.push_back(item);
        }
        templates.append(entry);
    }
    return templates;
}

char16_t quoteTemplateGlyph(const QuoteTemplate& chosen) {
    if (chosen.isSaved()) return 0xe867;  // bookmark_border
    for (const BuiltInTemplate& row : builtInTemplateTable()) {
        if (chosen.id == QLatin1String(row.id)) return row.glyph;
    }
    return 0xe8d2;  // subject
}

}  // namespace hm
