#include "presentation/common/modules/heavy_module_texts.h"

#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

QString heavyModuleName(const AppLocalizations& l10n, HeavyModules::Module module) {
    switch (module) {
        case HeavyModules::Module::web:
            return l10n::pickEnPtEs(l10n, QStringLiteral("embedded browser"),
                                    QStringLiteral("navegador integrado"),
                                    QStringLiteral("navegador integrado"));
        case HeavyModules::Module::media:
            return l10n::pickEnPtEs(l10n, QStringLiteral("sound and video player"),
                                    QStringLiteral("reprodutor de som e vídeo"),
                                    QStringLiteral("reproductor de sonido y vídeo"));
        case HeavyModules::Module::pdf:
            break;
    }
    return l10n::pickEnPtEs(l10n, QStringLiteral("PDF viewer"), QStringLiteral("visualizador de PDF"),
                            QStringLiteral("visor de PDF"));
}

}  // namespace

QString HeavyModuleTexts::missing(const AppLocalizations& l10n, HeavyModules::Module module) {
    return l10n::pickEnPtEs(l10n,
                            QStringLiteral("The %1 is missing from this installation (%2). "
                                           "Reinstall Hollowmere to use it."),
                            QStringLiteral("O %1 não está nesta instalação (%2). "
                                           "Reinstale o Hollowmere para usá-lo."),
                            QStringLiteral("El %1 no está en esta instalación (%2). "
                                           "Reinstale Hollowmere para usarlo."))
        .arg(heavyModuleName(l10n, module), HeavyModules::fileName(module));
}

}  // namespace hm
