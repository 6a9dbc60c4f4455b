#include "presentation/features/onboarding/sample_trades.h"

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {

int GsSampleTrade::total() const {
    int sum = 0;
    for (const auto& line : lines) sum += line.second;
    return sum;
}

QList<GsSampleTrade> gsSampleTrades(const AppLocalizations& l10n) {
    const auto t = [&l10n](const char* english, const char* spanish, const char* portuguese) {
        return l10n::pickEnEsPt(l10n, QString::fromUtf8(english), QString::fromUtf8(spanish),
                                QString::fromUtf8(portuguese));
    };
    return {
        {t("Remodeling", "Remodelación", "Reforma"),
         t("Sample kitchen remodel", "Remodelación de cocina de ejemplo", "Reforma de cozinha de exemplo"),
         {{t("Demolition and framing", "Demolición y estructura", "Demolição e estrutura"), 4500},
          {t("Cabinets and countertops install", "Instalación de gabinetes y encimeras",
             "Instalação de armários e bancadas"),
           7500}}},
        {t("Electrical", "Electricidad", "Elétrica"),
         t("Sample panel upgrade", "Cambio de panel eléctrico de ejemplo",
           "Troca de quadro elétrico de exemplo"),
         {{t("200 A panel upgrade and permit", "Panel de 200 A y permiso", "Quadro de 200 A e licença"),
           2800},
          {t("New kitchen circuits and GFCI outlets", "Circuitos nuevos de cocina y tomas GFCI",
             "Circuitos novos da cozinha e tomadas GFCI"),
           1900}}},
        {t("Plumbing", "Plomería", "Hidráulica"),
         t("Sample bathroom repipe", "Retubería de baño de ejemplo",
           "Troca de tubulação do banheiro de exemplo"),
         {{t("Repipe bathroom supply lines", "Retubería de líneas de suministro del baño",
             "Troca das linhas de água do banheiro"),
           3200},
          {t("50 gal water heater replacement", "Cambio de calentador de agua de 50 gal",
             "Troca de aquecedor de água de 50 gal"),
           1800}}},
        {t("Roofing", "Techos", "Telhados"),
         t("Sample roof replacement", "Reemplazo de techo de ejemplo", "Troca de telhado de exemplo"),
         {{t("Tear-off and disposal", "Retiro y desecho del techo viejo",
             "Remoção e descarte do telhado antigo"),
           4200},
          {t("Architectural shingles install", "Instalación de tejas arquitectónicas",
             "Instalação de telhas shingle"),
           9800}}},
        {t("HVAC", "Climatización", "Climatização"),
         t("Sample heat pump install", "Instalación de bomba de calor de ejemplo",
           "Instalação de bomba de calor de exemplo"),
         {{t("3 ton heat pump and air handler", "Bomba de calor de 3 ton y manejadora",
             "Bomba de calor de 3 TR e evaporadora"),
           8500},
          {t("Ductwork changes", "Cambios en ductos", "Ajustes nos dutos"), 2400}}},
        {t("Painting", "Pintura", "Pintura"),
         t("Sample interior repaint", "Pintura interior de ejemplo", "Pintura interna de exemplo"),
         {{t("Walls and ceilings, 3 rooms", "Paredes y techos, 3 cuartos", "Paredes e tetos, 3 cômodos"),
           3600},
          {t("Trim and doors", "Molduras y puertas", "Rodapés e portas"), 1400}}},
    };
}

}  // namespace hm
