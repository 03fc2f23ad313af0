// Form filling in the view.
// The handlers are not built yet: each passes the event on.
#include "framework/host/command_bars.h"
#include "framework/host/document.h"
#include "services/command_helpers.h"
#include "view/view_event.h"

bool ZPdfViewEvent::canEditForms() const
{
    if (moranehelper::IsPdfReadOnlyModeSupported())
        return false;
    if (IZPdfRightsPolicy* policy = m_document ? m_document->GetRightsPolicy() : nullptr)
        return policy->IsUseAllowed() && policy->IsFormEditAllowed();
    return true;
}

HRESULT ZPdfViewEvent::onFormFillPointer(ZVIEW_POINTER_ARGS) { return kPendingNotTakenOne; }

HRESULT ZPdfViewEvent::onFormFillPress(ZVIEW_POINTER_ARGS) { return kPendingNotTakenOne; }

HRESULT ZPdfViewEvent::onFormFillRelease(ZVIEW_POINTER_ARGS) { return kPendingNotTakenOne; }
