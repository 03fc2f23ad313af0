#include "services/permissions.h"

#include <map>

#include "framework/host/editing.h"
#include "framework/host/ui.h"
#include "platform/suite/zsuite.h"
#include "services/string_maps.h"
#include "services/tessel_bridge.h"

namespace moranehelper {

namespace {
constexpr uint32_t kMessageDialog = 16388;

// Tells the user why an operation they asked for does not run; the message
// dialog of the document's application shows it.
void ShowRestrictedDocumentRefusal(IZPdfDocument* document)
{
    // A document without a view (opened in the background) refuses all the
    // same: then the application the library was initialised with shows it.
    IZPdfView* view = document->GetView();
    IZApplication* app = view ? view->GetApplication() : nullptr;
    if (!app)
        app = ZTesselLibrary::instance()->application();
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return;
    const QString tip
        = zCachedTr("pdf_ostrel", "This operation is not allowed on a restricted document.");
    ZROStringsMapImpl params;
    params.add(u"Tips", wstr(tip));
    ComPtr<IZDialog> dialog;
    if (SUCCEEDED(ui->CreateDialog(kMessageDialog, &params, 0, 0, nullptr, dialog.put())) && dialog)
        dialog->Exec();
}
} // namespace

int RightsOperationForPermission(uint32_t mask)
{
    // Print and high-quality print share one operation, as do extract and assemble.
    static const std::map<uint32_t, int> table {
        { PermPrint, 3 },
        { PermModify, 1 },
        { PermCopy, 2 },
        { PermAnnotate, 7 },
        { PermFillForms, 10 },
        { PermExtract, 8 },
        { PermAssemble, 8 },
        { PermPrintHighQuality, 3 },
    };
    const auto it = table.find(mask);
    return it == table.end() ? 0 : it->second;
}

bool IsOperationAllowedByRights(IZPdfDocument* document, uint32_t mask, bool interactive)
{
    if (!document)
        return false;
    // A restricted document refuses on execute as it shows on display, so a
    // command shown disabled cannot run when it is triggered anyway.
    IZPdfOperationGuard* guard = document->GetOperationGuard();
    if (guard && guard->IsRestricted()) {
        if (interactive)
            ShowRestrictedDocumentRefusal(document);
        return false;
    }
    if (interactive && SecurityDocumentSpace::FireDocIsOutwardDoc(document))
        return false;
    return SecurityDocumentSpace::FirePdfOperationEnableWithLocalRights(
        document, RightsOperationForPermission(mask), interactive);
}

bool CheckDocumentPermission(IZPdfDocument* document, uint32_t mask, bool interactive)
{
    if (!document)
        return false;
    if (!IsOperationAllowedByRights(document, mask, interactive))
        return false;
    // An XFA form gets no leniency and its lock is asked quietly.
    const bool effective = document->IsXfa() ? false : interactive;
    IZPdfEditLock* lock = document->GetEditLock();
    if (lock && lock->IsLocked(effective))
        return false;
    const uint32_t granted = document->GetPermissions() & mask;
    if (!effective)
        return granted != 0;
    // Without enforced restrictions a missing bit does not stop the user.
    return granted != 0 || document->IsPermissionRestricted() == 0;
}

int HasDocumentPermission(IZPdfDocument* document, uint32_t mask)
{
    if (!document)
        return 0;
    if (!IsOperationAllowedByRights(document, mask, false))
        return 0;
    if (document->GetSecurityType() != 2 && document->IsXfa() == 0)
        return 1;
    return (document->GetPermissions() & mask) == mask ? 1 : 0;
}

bool CheckDocumentEditable(IZPdfDocument* document, bool interactive)
{
    if (!document)
        return false;
    const bool editable = document->CanModify() != 0;
    if (!interactive || editable)
        return editable;
    return document->IsPermissionRestricted() == 0;
}

bool IsDocumentUnlocked(IZPdfDocument* document, bool interactive)
{
    if (!document)
        return false;
    IZPdfEditLock* lock = document->GetEditLock();
    return !lock || lock->IsLocked(interactive) == 0;
}

int IsDocumentEnable(IZPdfDocument* document) { return document && document->IsXfa() == 0 ? 1 : 0; }

void SyncModifiedState(IZPdfView* view, IZPdfDocument* document)
{
    if (!view)
        return;
    IZObjectEditor* editor = view->GetObjectEditor();
    if (!editor || !editor->IsModified() || !document)
        return;
    document->SetContentChanged(1);
    // Asked again: the view may have let its editor go meanwhile.
    editor = view->GetObjectEditor();
    if (editor)
        document->SetModifiedPage(editor->GetPageIndex(1));
}

} // namespace moranehelper
