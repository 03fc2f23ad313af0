// Pieces of the file-type filter of the insert-pages dialogs, in the host
// file dialog's syntax: every entry is "label|patterns|". Callers join them.
#pragma once

#include <QString>

namespace moranehelper {

QString GetSupportedFilesFilter();
QString GetSpreadsheetFilesFilter();
QString GetWordFilesFilter();
QString GetPresentationFilesFilter();
QString GetSupportedImagesFilter();
// Office types are listed only where inserting them is supported.
QString GetAllSupportedFilesFilter();
QString GetPdfFilesFilter();
QString GetTextFilesFilter();
QString GetImageTypesFilter();
QString GetEmptyFilter();

// The "PDFInsert" switch, read once per process.
bool IsPdfInsertSupported();

} // namespace moranehelper
