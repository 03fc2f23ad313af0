/*
 * Readies the window for an insertion and picks the file for it: a memory test, two steps that
 * take the view and the editor out of the active tool or mode, the file dialog, a size test and a
 * message dialog. The functions share no state and do not call one another, so their order, and
 * stopping on a refusal, is up to the caller. The caller also owns the remembered folder, which
 * the dialog step updates by reference.
 */
#include "commands/file_edit/insert_file.h"

#include <QDir>
#include <QFileInfo>

#include "commands/file_edit/content_edit_commands.h"
#include "framework/host/strings.h"
#include "framework/host/view_services.h"
#include "platform/suite/zsuite.h"
#include "services/app_settings.h"
#include "services/edit_modes.h"
#include "services/string_maps.h"

namespace moranehelper {

namespace {
constexpr uint32_t kFileDialog = 0x3000;
constexpr uint32_t kMessageDialog = 16388;
constexpr int kCursorBusy = 200;
constexpr int kCursorArrow = 201;

enum InsertEditorMode {
    ModeTextEditing = 1,
    ModeTextInput = 2,
    ModeFreeText = 3,
    ModeLeaveOnly = 5,
    ModePath = 7,
    ModeOther = 10,
};
} // namespace

bool CheckInsertMemory(IZApplication* app)
{
    const QString tips = zCachedTr("pdf_ostrel",
        "Out of memory, continued operation may result in a program exception.Please save the "
        "document and do it again.");
    const QString okTips = zCachedTr("pdf_ostrel", "Confirm");
    return CheckMemoryThreshold(app, tips.toStdU16String(), okTips.toStdU16String());
}

void LeaveToolsForInsertion(IZMainWindow* mainWindow, IZPdfView* view)
{
    // Each tool is ended only while active; with nothing running, a call touches just the cursor.
    if (IZPdfPageClipTool* clip = view->GetPageClipTool(); clip && clip->IsActive())
        clip->SetActive(false, true);
    if (IZPdfInteractionTool* tool = view->GetInteractionTool(); tool && tool->IsActive())
        tool->Deactivate();
    if (mainWindow->GetPointerMode() != 0)
        mainWindow->SetPointerMode(0);
    if (IZCursorService* cursor = view->GetCursorService()) {
        cursor->SetCursor(kCursorBusy);
        cursor->SetCursor(kCursorArrow);
    }
}

void LeaveEditorModeForInsertion(IZMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view,
    IZPdfEditor* editor, int mode)
{
    // The mode comes from the caller and is not read from the editor here, so it must be the mode
    // in force at the time of the call.
    switch (mode) {
    case ModeTextEditing:
        document->SetEditKind(0);
        editor->SetFormatBrush(false);
        document->SetTextEditing(false);
        document->SetEditState(0);
        editor->SetEditMode(0);
        break;
    case ModeTextInput:
        editor->FinishTextInput();
        break;
    case ModeFreeText:
        EndFreeTextEditing(mainWindow, document, view, true);
        LeaveFreeTextMode(mainWindow, document);
        break;
    case ModeLeaveOnly:
        editor->LeaveEditMode5();
        break;
    case ModePath:
        LeavePathEditMode(mainWindow, document);
        break;
    case ModeOther:
        LeaveEditorMode10(mainWindow, document);
        break;
    default:
        break;
    }
}

bool ChooseInsertFile(IZUiService* ui, IZPdfView* view, const InsertFileDialog& dialog,
    QString& folder, QString* path)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    ZOpenSaveDlgParams params;
    params.init(nullptr, u"*", wstr(dialog.filter), 1, dialog.title, dialog.options, wstr(folder),
        false, true);
    for (const auto& pair : dialog.extra)
        params.add(pair.first, pair.second);
    ComPtr<IROStringsMap> result;
    if (!ui->ShowFileDialog(kFileDialog, &params, result.put(), 0, 0))
        return false;
    if (IZPdfPathMaskTool* mask = view->GetPathMaskTool(); mask && mask->IsActive())
        mask->Deactivate();
    QString chosen;
    // Without a result map or a "FileNames" value, chosen stays empty and the function still
    // returns true; CheckInsertFile later reports an empty path as Missing.
    if (result) {
        BstrHolder key(SysAllocString(u"FileNames"));
        BSTR value = nullptr;
        if (SUCCEEDED(result->GetValueByKey(key.get(), &value)))
            chosen = BstrHolder(value).toQString();
    }
    // A multiple choice comes joined by "|": its first file is taken.
    chosen = chosen.section(QLatin1Char('|'), 0, 0);
    // For "D:/pics/a.png|D:/pics/b.png" the path is "D:/pics/a.png" and the folder "D:/pics",
    // where the next dialog starts if the caller keeps the string.
    folder = QFileInfo(chosen).absolutePath();
    // A null path is allowed, for a caller that wants only the folder.
    if (path)
        *path = chosen;
    return true;
}

InsertFileCheck CheckInsertFile(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    // A folder exists but is no file, so it counts as Missing too.
    if (path.isEmpty() || !info.exists() || !info.isFile())
        return InsertFileCheck::Missing;
    // The limit itself still fits: with a limit of 1000, 1000 bytes give Fits and 1001 give
    // TooLarge.
    return info.size() > limit ? InsertFileCheck::TooLarge : InsertFileCheck::Fits;
}

void ShowInsertTip(IZUiService* ui, const QString& tips)
{
    ZROStringsMapImpl params;
    params.add(u"Tips", wstr(tips));
    ComPtr<IZDialog> dialog;
    // When the dialog cannot be created the tip is dropped and the caller is not told.
    if (SUCCEEDED(ui->CreateDialog(kMessageDialog, &params, 0, 0, nullptr, dialog.put())) && dialog)
        dialog->Exec();
}

} // namespace moranehelper
