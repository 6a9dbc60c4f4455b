#include "l10n/sso_l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// Key, English, Portuguese, Spanish. The "error-" keys name failures the backend reports back to sign-in.
constexpr l10n::KeyedText kTexts[] = {
    {"title", "Company sign-in", "Acesso da empresa", "Acceso de la empresa"},
    {"subtitle", "SAML with Okta, Microsoft Entra or Google Workspace",
     "SAML com Okta, Microsoft Entra ou Google Workspace",
     "SAML con Okta, Microsoft Entra o Google Workspace"},
    {"sign-in", "Sign in with your company", "Entrar com a sua empresa", "Entrar con su empresa"},
    {"required-note", "This company requires company sign-in for this email.",
     "Esta empresa exige o acesso da empresa para este e-mail.",
     "Esta empresa exige el acceso de la empresa para este e-mail."},
    {"okta",
     "In Okta, create a SAML app. Use the ACS URL and the entity id below. Then paste Okta metadata here, or "
     "its metadata URL.",
     "No Okta, crie um app SAML. Use a URL ACS e o entity id abaixo. Depois cole os metadados do Okta, ou a "
     "URL deles.",
     "En Okta, cree una app SAML. Use la URL ACS y el entity id de abajo. Luego pegue los metadatos de Okta, "
     "o su URL."},
    {"entra",
     "In Microsoft Entra, add an enterprise app and turn on SAML. Use the same ACS URL and entity id. Paste "
     "the federation metadata.",
     "No Microsoft Entra, adicione um aplicativo empresarial e ligue o SAML. Use a mesma URL ACS e o entity "
     "id. Cole os metadados de federação.",
     "En Microsoft Entra, agregue una aplicación empresarial y active SAML. Use la misma URL ACS y el entity "
     "id. Pegue los metadatos de federación."},
    {"google",
     "In the Google Workspace admin, add a custom SAML app. Use the ACS URL and entity id below. Download "
     "the IdP metadata and paste it here.",
     "No admin do Google Workspace, adicione um app SAML personalizado. Use a URL ACS e o entity id. Baixe "
     "os metadados do IdP e cole aqui.",
     "En el admin de Google Workspace, agregue una app SAML personalizada. Use la URL ACS y el entity id. "
     "Descargue los metadatos del IdP y péguelos aquí."},
    {"domain", "Email domain", "Domínio de e-mail", "Dominio de e-mail"},
    {"save-domain", "Save domain", "Salvar domínio", "Guardar dominio"},
    {"verified", "Domain verified", "Domínio verificado", "Dominio verificado"},
    {"not-verified", "Domain not verified yet", "Domínio ainda não verificado", "Dominio aún no verificado"},
    {"confirm", "Verify with my email", "Verificar com o meu e-mail", "Verificar con mi e-mail"},
    {"send-code", "Send code", "Enviar código", "Enviar código"},
    {"check-code", "Check code", "Conferir código", "Comprobar código"},
    {"code", "Code", "Código", "Código"},
    {"address", "Address at this domain", "Endereço neste domínio", "Dirección en este dominio"},
    {"dns", "DNS TXT", "DNS TXT", "DNS TXT"},
    {"check-dns", "I added the record", "Já adicionei o registro", "Ya agregué el registro"},
    {"metadata-xml", "IdP metadata", "Metadados do IdP", "Metadatos del IdP"},
    {"metadata-url", "Metadata URL", "URL dos metadados", "URL de metadatos"},
    {"save-xml", "Save metadata", "Salvar metadados", "Guardar metadatos"},
    {"fetch-url", "Fetch URL", "Buscar URL", "Buscar URL"},
    {"enabled", "Company sign-in on", "Acesso da empresa ligado", "Acceso de la empresa activo"},
    {"require", "Require it for this domain", "Exigir para este domínio", "Exigirlo para este dominio"},
    {"role", "Role for new people", "Papel de quem entra", "Rol de las personas nuevas"},
    {"acs", "ACS URL", "URL ACS", "URL ACS"},
    {"metadata", "Our metadata", "Nossos metadados", "Nuestros metadatos"},
    {"entity", "Entity id", "Entity id", "Entity id"},
    {"login", "Sign-in URL", "URL de acesso", "URL de acceso"},
    {"certificate", "IdP certificate", "Certificado do IdP", "Certificado del IdP"},
    {"saved", "Saved", "Salvo", "Guardado"},
    {"load-error", "Could not load company sign-in.", "Não foi possível carregar o acesso.",
     "No se pudo cargar el acceso."},
    {"retry", "Retry", "Tentar novamente", "Reintentar"},
    {"error-invalid", "Company sign-in did not accept that response.",
     "O acesso da empresa não aceitou essa resposta.", "El acceso de la empresa no aceptó esa respuesta."},
    {"error-replay", "That sign-in was already used.", "Esse acesso já foi usado.", "Ese acceso ya se usó."},
    {"error-domain", "That email is outside the verified domain.",
     "Esse e-mail está fora do domínio verificado.", "Ese e-mail está fuera del dominio verificado."},
    {"error-deactivated", "This account is deactivated.", "Esta conta está desativada.",
     "Esta cuenta está desactivada."},
    {"error-email", "The identity provider did not send an email.", "O provedor não enviou um e-mail.",
     "El proveedor no envió un e-mail."},
};

}  // namespace

QString SsoL10n::sso(const QString& key) {
    return sso(AppLocalizations::of(), key);
}

QString SsoL10n::sso(const AppLocalizations& l10n, const QString& key) {
    const l10n::KeyedText* row = l10n::findKeyed(key, kTexts);
    if (!row) row = l10n::findKeyed(QStringLiteral("error-invalid"), kTexts);
    return l10n::pickRow(l10n, *row);
}

}  // namespace hm
