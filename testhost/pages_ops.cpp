// Host operations of the fill-sign marks, links, image insertion, the
// portfolio panel and the thumbnail zoom.
#include "testhost/application.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view_services.h"

namespace testhost {

void TestFillSignManager::Deactivate() { logCall(QStringLiteral("Deactivate")); }

void TestMainWindow::ShowFindDialog() { logCall(QStringLiteral("ShowFindDialog")); }

void TestPortfolioPanel::SaveAs() { logCall(QStringLiteral("SaveAs")); }
void TestPortfolioPanel::SortByName() { logCall(QStringLiteral("SortByName")); }
void TestPortfolioPanel::SortByCreateTime() { logCall(QStringLiteral("SortByCreateTime")); }
void TestPortfolioPanel::SortByModifyTime() { logCall(QStringLiteral("SortByModifyTime")); }
void TestPortfolioPanel::SortBySize() { logCall(QStringLiteral("SortBySize")); }
void TestPortfolioPanel::ShowFileAttributes() { logCall(QStringLiteral("ShowFileAttributes")); }
void TestPortfolioPanel::SelectAll() { logCall(QStringLiteral("SelectAll")); }

bool TestApplication::GetAutoTextEditKeyPress()
{
    logCall(QStringLiteral("GetAutoTextEditKeyPress"));
    return answerOr<bool>(QStringLiteral("GetAutoTextEditKeyPress"), autoTextEditKeyPress);
}

void TestApplication::SetAutoTextEditKeyPress(bool on)
{
    logCall(QStringLiteral("SetAutoTextEditKeyPress"),
        on ? QStringLiteral("true") : QStringLiteral("false"));
    autoTextEditKeyPress = on;
}

int TestPageSelection::CanZoomInThumbnails()
{
    logCall(QStringLiteral("CanZoomInThumbnails"));
    return answerOr(QStringLiteral("CanZoomInThumbnails"), canZoomIn);
}

int TestPageSelection::CanZoomOutThumbnails()
{
    logCall(QStringLiteral("CanZoomOutThumbnails"));
    return answerOr(QStringLiteral("CanZoomOutThumbnails"), canZoomOut);
}

void TestPageSelection::ZoomInThumbnails(double step)
{
    logCall(QStringLiteral("ZoomInThumbnails"), QString::number(step, 'f', 1));
}

void TestPageSelection::ZoomOutThumbnails(double step)
{
    logCall(QStringLiteral("ZoomOutThumbnails"), QString::number(step, 'f', 1));
}

} // namespace testhost
