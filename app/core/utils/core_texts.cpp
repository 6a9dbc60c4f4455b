#include "core/utils/core_texts.h"

namespace hm {

QString CoreTexts::pick(const char* english, const char* portuguese, const char* spanish) const {
    if (isPortuguese()) return QString::fromUtf8(portuguese);
    if (isSpanish()) return QString::fromUtf8(spanish);
    return QString::fromUtf8(english);
}

QString CoreTexts::weightBold() const {
    return pick("Bold", "Negrito", "Negrita");
}
QString CoreTexts::italicText() const {
    return pick("Italic", "Itálico", "Cursiva");
}
QString CoreTexts::selectTextToFormat() const {
    return pick("Select text to format", "Selecione o texto para formatar",
                "Seleccione el texto para formatear");
}
QString CoreTexts::colorYellow() const {
    return pick("Yellow", "Amarelo", "Amarillo");
}
QString CoreTexts::colorGreen() const {
    return pick("Green", "Verde", "Verde");
}
QString CoreTexts::colorBlue() const {
    return pick("Blue", "Azul", "Azul");
}
QString CoreTexts::colorPink() const {
    return pick("Pink", "Rosa", "Rosa");
}
QString CoreTexts::colorRed() const {
    return pick("Red", "Vermelho", "Rojo");
}
QString CoreTexts::colorPurple() const {
    return pick("Purple", "Roxo", "Púrpura");
}

QString CoreTexts::errorOccurred() const {
    return pick("An error occurred", "Ocorreu um erro", "Ocurrió un error");
}
QString CoreTexts::accessForbidden() const {
    return pick("Access forbidden", "Acesso proibido", "Acceso prohibido");
}
QString CoreTexts::accessDeniedMessage() const {
    return pick("You don't have permission to access this resource.",
                "Você não tem permissão para acessar este recurso.",
                "No tienes permiso para acceder a este recurso.");
}
QString CoreTexts::permissionDeniedMessage() const {
    return pick(
        "You don't have permission to access this resource. Ask your company administrator for access.",
        "Você não tem permissão para acessar este recurso. Solicite acesso ao administrador da sua empresa.",
        "No tienes permiso para acceder a este recurso. Solicita acceso al administrador de tu empresa.");
}
QString CoreTexts::accessDeniedHint() const {
    return pick(
        "If you believe you should have access, ask your admin to update your permissions.",
        "Se você acredita que deveria ter acesso, peça ao administrador para atualizar suas permissões.",
        "Si crees que deberías tener acceso, pide al administrador que actualice tus permisos.");
}
QString CoreTexts::permissionDeniedRequiredMessage(const QString& label) const {
    const QString quoted = QLatin1Char('"') + label + QLatin1Char('"');
    if (isPortuguese()) {
        return QStringLiteral("Sem permissão: ") + quoted +
               QStringLiteral(". Peça ao administrador da empresa para habilitar em Configurações → Equipe.");
    }
    if (isSpanish()) {
        return QStringLiteral("Sin permiso: ") + quoted +
               QStringLiteral(
                   ". Pide al administrador de la empresa que lo habilite en Configuración → Equipo.");
    }
    return QStringLiteral("Missing permission: ") + quoted +
           QStringLiteral(". Ask your company administrator to enable it under Settings → Team.");
}

QString CoreTexts::pleaseEnterValidEmail() const {
    return pick("Please enter a valid email", "Por favor, insira um email válido",
                "Por favor, ingresa un correo válido");
}
QString CoreTexts::pleaseEnterEmail() const {
    return pick("Please enter your email", "Por favor, insira seu email", "Por favor, ingresa tu correo");
}

}  // namespace hm
