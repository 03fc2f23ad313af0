// Attachment, geometry and shading commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_AnnotAttachment, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_OpenAttachment, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SaveAsAttachment, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddAttachment, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_DeleteAttachment, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AnnotTest, ZCommandDocument);
MORANE_COMMAND(
    ZCommand_PdfSignature, ZCommandDocument, MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_AddGeomLine, ZCommandDocument);
MORANE_COMMAND(
    ZCommand_AddGeomShape, ZCommandDocument, MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_AddGeomRectangle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddGeomRoundedRectangle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddGeomEllipse, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddGeomPolyline, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddGeomPolygon, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddGeomBezier, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddGeomClosedBezier, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddGeomFreeShape, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditGeometry, ZCommandDocument);
MORANE_COMMAND(ZCommand_AddShadingShape, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_AddShadingRectangle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddShadingRoundedRectangle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddShadingEllipse, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddShadingPolyline, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddShadingPolygon, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddShadingBezier, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddShadingClosedBezier, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddShadingFreeShape, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditShading, ZCommandDocument);
MORANE_COMMAND(ZCommand_PathBorderColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
