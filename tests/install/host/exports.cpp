// Takes the address of every function the installed headers declare as
// exported, so the host links only when the library exports each of them,
// and prints their names for the install test to hold to the headers and to
// the library's export table.
#include <cstdio>

#include "entry/entry.h"

#define EXPORT(function)                                                                           \
    {                                                                                              \
#function, reinterpret_cast < const void*>(&function)                                      \
    }

int printExports()
{
    const struct {
        const char* name;
        const void* address;
    } exports[] = {
        EXPORT(morane::_PdInitUIL),
        EXPORT(morane::_PdInitializeUilGbl),
        EXPORT(morane::_PdTerminateUilGbl),
        EXPORT(morane::_PdGetCmdDispatcher),
        EXPORT(morane::_PdGetPdfCmdDispatcher),
        EXPORT(morane::_PdCreateSubWindowEvent),
        EXPORT(morane::_PdCreateMainWindowEvent),
        EXPORT(morane::_PdCreateViewEvent),
        EXPORT(morane::_PdConnectReviewPaneEvent),
        EXPORT(morane::_PdConnectThumbnailsEvent),
        EXPORT(morane::_PdDisconnectViewEvent),
        EXPORT(morane::_PdRegisterViewCommand),
        EXPORT(morane::_PdRegisterCreateShapeCommand),
        EXPORT(morane::_PdRegisterTarvoDrawingCommand),
        EXPORT(morane::SaveFileConfirm),
        EXPORT(morane::FreeTextExecAction),
        EXPORT(morane::CheckEditeAuthorityAction),
        EXPORT(morane::sendAnnotRMenuEvent),
        EXPORT(moranehelper::HasActiveDocument),
        EXPORT(moranehelper::isCurrentDocumentEnable),
    };
    for (const auto& e : exports)
        std::printf("%s%s\n", e.name, e.address ? "" : " (null)");
    return 0;
}
