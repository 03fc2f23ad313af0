// Whether the active document allows an operation: its PDF permission bits,
// its operation guard and edit lock, and the suite's document-security
// answers. `interactive` is set when the user asked for the operation, so a
// refusal is shown to them; otherwise only a displayed state is decided.
#pragma once

#include <cstdint>

#include "framework/host/document.h"
#include "framework/host/view.h"

namespace moranehelper {

// The standard PDF permission bits the checks are asked about.
enum PdfPermission : uint32_t {
    PermPrint = 4,
    PermModify = 8,
    PermCopy = 16,
    PermAnnotate = 32,
    PermFillForms = 256,
    PermExtract = 512,
    PermAssemble = 1024,
    PermPrintHighQuality = 2048,
};

// The security service's operation code for a permission bit (0 for any other mask).
int RightsOperationForPermission(uint32_t mask);

bool IsOperationAllowedByRights(IZPdfDocument* document, uint32_t mask, bool interactive);
// The test an Execute (or direct input) makes before it changes the document.
bool CheckDocumentPermission(IZPdfDocument* document, uint32_t mask, bool interactive);
// The same question for a displayed state: 1 allowed, 0 not.
int HasDocumentPermission(IZPdfDocument* document, uint32_t mask);
bool CheckDocumentEditable(IZPdfDocument* document, bool interactive);
bool IsDocumentUnlocked(IZPdfDocument* document, bool interactive);
// 1 for a document that is not an XFA form.
int IsDocumentEnable(IZPdfDocument* document);
// Hands the edited page object's changes on to the document.
void SyncModifiedState(IZPdfView* view, IZPdfDocument* document);

} // namespace moranehelper
