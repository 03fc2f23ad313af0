/*
 * Joins a translated label with an untranslated pattern list, so a translation can reword an entry
 * without changing which files it matches. Two entries are translated whole, patterns included,
 * and the list of image types is not translated at all. The combined filter alone depends on
 * run-time state: the PDFInsert switch picks one of its two lists.
 */
#include "services/file_filters.h"

#include "platform/suite/zsuite.h"

namespace moranehelper {
namespace {

// A null translation is simply empty text.
QString translated(const char* source, const char* disambiguation)
{
    return zrt::zCachedTr("pdf_morane", source, disambiguation, -1);
}

// The patterns text starts inside the visible label: with "Tarvo Files" untranslated the result is
// "Tarvo Files (*.tarvo;*.doc;*.docx)|*.tarvo;*.doc;*.docx|", shown up to the first bar and
// matched after it.
QString labelled(const char* label, const char* patterns)
{
    return translated(label, "InsertFile_SupportedFiles") + QLatin1String(patterns);
}

} // namespace

QString GetSupportedFilesFilter()
{
    return labelled("Supported Files", "(*.pdf;*.txt;*.text)|*.pdf;*.txt;*.text|");
}

QString GetSpreadsheetFilesFilter()
{
    return labelled("Cellan Files", " (*.cellan;*.xls;*.xlsx;*.csv)|*.cellan;*.xls;*.xlsx;*.csv|");
}

QString GetWordFilesFilter()
{
    return labelled("Tarvo Files", " (*.tarvo;*.doc;*.docx)|*.tarvo;*.doc;*.docx|");
}

QString GetPresentationFilesFilter()
{
    return labelled("Lumo Files", " (*.lmd;*.ppt;*.pptx)|*.lmd*;*.ppt;*.pptx|");
}

QString GetSupportedImagesFilter()
{
    return labelled("Supported Files",
        "(*.jpg;*.jpeg;*.jpe;*.png;*.bmp;*.gif;*.tif;*.tiff)|"
        "*.jpg;*.jpeg;*.jpe;*.png;*.bmp;*.gif;*.tif;*.tiff|");
}

QString GetAllSupportedFilesFilter()
{
    if (IsPdfInsertSupported())
        return labelled("Supported Files",
            " (*.pdf;*.txt;*.text;*.gif;*.png;*.tif;*.tiff;*.bmp;*.jpg;*.jpeg;*.jpe;"
            "*.tarvo,*.doc,*.docx;*.lmd,*.ppt,*.pptx;*.cellan,*.xls,*.xlsx,*.csv)|"
            "*.pdf;*.txt;*.text;*.gif;*.png;*.tif;*.tiff;*.bmp;*.jpg;*.jpeg;*.jpe;"
            "*.tarvo;*.doc;*.docx;*.lmd;*.ppt;*.pptx;*.cellan;*.xls;*.xlsx;*.csv|");
    return labelled("Supported Files",
        " (*.pdf;*.txt;*.text;*.gif;*.png;*.tif;*.tiff;*.bmp;*.jpg;*.jpeg;*.jpe)|"
        "*.pdf;*.txt;*.text;*.gif;*.png;*.tif;*.tiff;*.bmp;*.jpg;*.jpeg;*.jpe|");
}

// The whole entry is the translation key, so a translated text has to keep both bars and the
// pattern between them.
QString GetPdfFilesFilter()
{
    return translated("PDF Files (*.pdf)|*.pdf|", "TxDesc_DataSource_pdf");
}

QString GetTextFilesFilter()
{
    return translated("Text Files (*.txt;*.text)|*.txt;*.text|", "InsertFile_SupportedFiles");
}

QString GetImageTypesFilter()
{
    return QStringLiteral("JPEG (*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe|PNG (*.png)|*.png|"
                          "GIF (*.gif)|*.gif|BMP (*.bmp)|*.bmp|TIFF (*.tif;*.tiff)|*.tif;*.tiff|");
}

// Joined with other pieces it adds neither an entry nor a stray bar.
QString GetEmptyFilter() { return QString(); }

bool IsPdfInsertSupported()
{
    static const bool supported = zrt::zcmc::support(QStringLiteral("PDFInsert"));
    return supported;
}

} // namespace moranehelper
