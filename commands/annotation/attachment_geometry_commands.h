// Attachment, geometry and shading commands.
#pragma once

#include "framework/command_decl.h"

// The attachment panel's four commands: one body and a table.
MORANE_ROW_FAMILY(ZAttachmentPanelCommand, ZCommandDocument);
// The id passed here becomes the key into kPanelSpecs, so it must have a row in that table.
#define MORANE_ATTACHMENT_COMMAND(Name, id) MORANE_ROW_COMMAND(Name, ZAttachmentPanelCommand, id)

// The add-geometry, add-shading, edit and test commands: one body and a
// table; their state is Enabled while a document is open.
class ZGeometryCommand : public ZRowCommand<ZCommandDocument> {
public:
    // Only declared here; the .cpp defines it together with the table, so columns can change
    // without touching files that include this header.
    struct Spec;
    int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,
        IZApplication* app) override;
    MORANE_SHARED_STATE(documentOpen)
};
// The id must have a row in kGeometrySpecs, which supplies the operation and the kind.
#define MORANE_GEOMETRY_COMMAND(Name, id) MORANE_ROW_COMMAND(Name, ZGeometryCommand, id)

// Takes no id from a table: Execute and UpdateState are written out for this class alone in the
// .cpp.
MORANE_COMMAND(ZCommand_AnnotAttachment, ZCommandDocument, MORANE_BODIES);
MORANE_ATTACHMENT_COMMAND(ZCommand_OpenAttachment, 3110);
MORANE_ATTACHMENT_COMMAND(ZCommand_SaveAsAttachment, 3111);
MORANE_ATTACHMENT_COMMAND(ZCommand_AddAttachment, 3112);
MORANE_ATTACHMENT_COMMAND(ZCommand_DeleteAttachment, 3113);
MORANE_GEOMETRY_COMMAND(ZCommand_AnnotTest, 42147);
// Outside the geometry family, so there is no table row for it: Execute does nothing and returns
// 0, and only the shared state applies.
MORANE_COMMAND(ZCommand_PdfSignature, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(documentOpen));
// The class adds nothing but its id; 42158 leads to Add with kind 5.
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomLine, 42158);
MORANE_COMMAND(ZCommand_AddGeomShape, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(documentOpen));
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomRectangle, 42160);
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomRoundedRectangle, 42161);
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomEllipse, 42162);
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomPolyline, 42163);
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomPolygon, 42164);
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomBezier, 42165);
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomClosedBezier, 42166);
MORANE_GEOMETRY_COMMAND(ZCommand_AddGeomFreeShape, 42167);
// Selects the EditGeometry operation instead of Add, so no kind is involved.
MORANE_GEOMETRY_COMMAND(ZCommand_EditGeometry, 42168);
MORANE_COMMAND(ZCommand_AddShadingShape, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(documentOpen));
// The shading shapes use the same family as the geometry ones; 42170 leads to Add with kind 14.
MORANE_GEOMETRY_COMMAND(ZCommand_AddShadingRectangle, 42170);
MORANE_GEOMETRY_COMMAND(ZCommand_AddShadingRoundedRectangle, 42171);
MORANE_GEOMETRY_COMMAND(ZCommand_AddShadingEllipse, 42172);
MORANE_GEOMETRY_COMMAND(ZCommand_AddShadingPolyline, 42173);
MORANE_GEOMETRY_COMMAND(ZCommand_AddShadingPolygon, 42174);
MORANE_GEOMETRY_COMMAND(ZCommand_AddShadingBezier, 42175);
MORANE_GEOMETRY_COMMAND(ZCommand_AddShadingClosedBezier, 42176);
MORANE_GEOMETRY_COMMAND(ZCommand_AddShadingFreeShape, 42177);
// Has an operation separate from 42168, so geometry and shading are edited through different
// document calls.
MORANE_GEOMETRY_COMMAND(ZCommand_EditShading, 42178);
MORANE_COMMAND(ZCommand_PathBorderColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(documentOpen));
