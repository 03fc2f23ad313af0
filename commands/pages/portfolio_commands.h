// Portfolio panel, thumbnail zoom and small commands: each finds the host
// object that owns the feature and calls one operation on it.
#pragma once

#include "framework/command_decl.h"

// The eight commands of a portfolio's file list; each class names its row.
class ZPortfolioPanelCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
#define MORANE_PORTFOLIO_COMMAND(Name, id) MORANE_ROW_COMMAND(Name, ZPortfolioPanelCommand, id)

MORANE_PORTFOLIO_COMMAND(ZCommand_PdfCollectionPanSaveAs, 3125);
MORANE_PORTFOLIO_COMMAND(ZCommand_PdfCollectionPanSortName, 3126);
MORANE_PORTFOLIO_COMMAND(ZCommand_PdfCollectionPanSortModifyTime, 3127);
MORANE_PORTFOLIO_COMMAND(ZCommand_PdfCollectionPanSortCreateTime, 3128);
MORANE_PORTFOLIO_COMMAND(ZCommand_PdfCollectionPanSortSize, 3129);
MORANE_PORTFOLIO_COMMAND(ZCommand_PdfCollectionPanPrint, 3130);
MORANE_PORTFOLIO_COMMAND(ZCommand_PdfCollectionSelectAll, 3131);
MORANE_PORTFOLIO_COMMAND(ZCommand_PdfCollectionFileAttribute, 3132);

// The page thumbnails one step bigger or smaller.
class ZThumbnailZoomCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_ThumbnailsZoomIn, ZThumbnailZoomCommand, 11010);
MORANE_ROW_COMMAND(ZCommand_ThumbnailsZoomOut, ZThumbnailZoomCommand, 11011);

MORANE_COMMAND(ZCommand_FindDlg, ZCommandDocument, MORANE_EXECUTE_BODY);
MORANE_COMMAND(ZCommand_AutoTextEditKeyPress, ZCommandSystem, MORANE_BODIES);
