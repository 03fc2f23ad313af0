/*
 * Answers a document's title and author as COM strings; both getters run through answerText, which
 * logs the call, rejects a null out and takes the HRESULT from the script.
 */
#include "testhost/docinfo.h"

#include "testhost/application.h"

namespace testhost {
namespace {

HRESULT answerText(const TestDocumentInfo& info, const QString& op, const QString& text, BSTR* out)
{
    logCallOf(info, op);
    if (!out)
        return E_POINTER;
    // The text goes out on S_OK alone: S_FALSE, although a success code, also leaves a null
    // string.
    const HRESULT r = info.scriptedResult(op);
    *out = r == S_OK ? toBstr(text) : nullptr;
    return r;
}

} // namespace

HRESULT TestDocumentInfo::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfDocumentInfo*>(this) },
                               { IID_IZPdfDocumentInfo, static_cast<IZPdfDocumentInfo*>(this) } },
        iid, out);
}

HRESULT TestDocumentInfo::GetName(BSTR* out)
{
    return answerText(*this, QStringLiteral("GetName"), title, out);
}

HRESULT TestDocumentInfo::GetAuthor(BSTR* out)
{
    return answerText(*this, QStringLiteral("GetAuthor"), author, out);
}

} // namespace testhost
