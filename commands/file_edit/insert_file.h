// What inserting a media file and inserting a picture share: the memory
// guard, leaving the other tools and editor modes, the file dialog with its
// remembered folder, the size test and the tip.
#pragma once

#include <QPair>
#include <QString>
#include <QVector>
#include <cstdint>

#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"

namespace moranehelper {

// The memory guard before an insertion; true: go on.
bool CheckInsertMemory(IZApplication* app);
// Ends the view's page clip and interaction tools and the hand pointer, then
// sets the arrow cursor.
void LeaveToolsForInsertion(IZMainWindow* mainWindow, IZPdfView* view);
// Leaves the editor modes an insertion cannot run in (1, 2, 3, 5, 7 and 10);
// every other mode is left as it is.
void LeaveEditorModeForInsertion(IZMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view,
    IZPdfEditor* editor, int mode);

// The open-file dialog of an insertion.
struct InsertFileDialog {
    QString filter;
    // Null: the dialog's default title.
    const WCHAR* title = nullptr;
    uint32_t options = 0;
    // Added after the standard keys, in order.
    QVector<QPair<const WCHAR*, const WCHAR*>> extra;
};
// Shows the dialog in folder (the home folder when folder is empty or gone).
// False when cancelled, folder then unchanged but for that reset. Confirmed,
// the view's path mask tool is ended, path is the first chosen file and
// folder becomes its folder, whether or not the file exists.
bool ChooseInsertFile(IZUiService* ui, IZPdfView* view, const InsertFileDialog& dialog,
    QString& folder, QString* path);

enum class InsertFileCheck { Missing, TooLarge, Fits };
InsertFileCheck CheckInsertFile(const QString& path, qint64 limit);
// The message dialog with {"Tips": tips}.
void ShowInsertTip(IZUiService* ui, const QString& tips);

} // namespace moranehelper
