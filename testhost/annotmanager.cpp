/*
 * Answers interface queries for the scripted annotation manager and reports its underline kind:
 * the call is logged, then a scripted answer is used in place of the underlineKind field.
 */
#include "testhost/annotmanager.h"

#include "testhost/application.h"

namespace testhost {

HRESULT TestAnnotationManager::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZPdfAnnotationManager*>(this) },
            { IID_IZPdfAnnotationManager, static_cast<IZPdfAnnotationManager*>(this) } },
        iid, out);
}

// ---- usage events, engine loader, filters, backup

int TestAnnotationManager::GetUnderlineKind()
{
    logCall(QStringLiteral("GetUnderlineKind"));
    return answerOr<int>(QStringLiteral("GetUnderlineKind"), underlineKind);
}

} // namespace testhost
