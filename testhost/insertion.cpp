// Host operations of image and media insertion, the image tool's selection
// and the auto-scroll tool.
#include "testhost/content_edit.h"
#include "testhost/editing.h"

namespace testhost {

// ---- image insertion and links
bool TestImageTool::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return active;
}

bool TestImageTool::GetSelectionRects(PdfTextSegments* out)
{
    logCall(QStringLiteral("GetSelectionRects"));
    if (out)
        *out = selectionRects;
    return !selectionRects.isEmpty();
}

void TestImageTool::InsertImageFile(const QString& path)
{
    logCall(QStringLiteral("InsertImageFile"), QStringLiteral("\"%1\"").arg(path));
    insertedFiles.append(path);
}

} // namespace testhost
