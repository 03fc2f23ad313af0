// Delete and replace pages commands.
#pragma once

#include <string>

#include "framework/command_decl.h"

MORANE_COMMAND_OWN_BODIES(ZCommand_DeletePages, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_DeleteCurPage, ZCommandDocument);

// The three replace commands share one body; they differ in their entrance.
class ZCommand_PdfReplacePages : public ZCommandDocument {
public:
    static ICommandHandle* Instance();
    MORANE_BODIES

protected:
    // The Value of 3086.
    virtual int entranceOf(IZCommandParams* params) const;
};
MORANE_COMMAND(ZCommand_PdfReplacePagesNoIcon, ZCommand_PdfReplacePages, );
// Always started from the page tab.
MORANE_COMMAND(
    ZCommand_PdfReplacePages_page, ZCommand_PdfReplacePages, protected
    : int entranceOf(IZCommandParams*) const override { return 3; });

namespace moranehelper {

// The host's open-file dialog for one source file: true with the chosen path
// in *path (the caller frees it), false when cancelled.
bool SelectSourceFile(
    IZApplication* app, BSTR* path, const std::wstring& title, const std::wstring& filter);
// Tells the user that a document keeps at least one page.
void ShowDeleteAllPagesTip(IZApplication* app);

} // namespace moranehelper
