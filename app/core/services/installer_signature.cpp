#include "core/services/installer_signature.h"

#ifdef Q_OS_WIN
#include <softpub.h>
#include <windows.h>
#include <wintrust.h>
#endif

namespace hm {

bool installerSignatureTrusted(const QString& path, QString* error) {
#ifdef Q_OS_WIN
    std::wstring file = path.toStdWString();
    WINTRUST_FILE_INFO fileInfo{};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = file.c_str();
    WINTRUST_DATA data{};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    if (status == ERROR_SUCCESS) return true;
    if (error)
        *error = QStringLiteral("the installer's signature is not trusted (0x%1)")
                     .arg(quint32(status), 8, 16, QChar(u'0'));
    return false;
#else
    Q_UNUSED(path);
    if (error) *error = QStringLiteral("installer signatures are checked only on Windows");
    return false;
#endif
}

}  // namespace hm
