// Audio and video commands: entering media editing with a file to insert,
// inserting further files, the play conditions, the poster, deleting the
// selected media annotation and leaving media editing.
#pragma once

#include <QString>

#include "framework/command_decl.h"

struct IZCommandParams;
struct IZApplication;

namespace moranehelper {
// Kinds of media: 1 audio, 0 video.
constexpr int MediaVideo = 0;
constexpr int MediaAudio = 1;
// Ends other editing and switches the content editor into audio or video
// editing; true when it is in it.
bool EnterMediaEditing(IZCommandParams* params, IZApplication* app, int kind);
// The open-file dialog's filter of a kind.
QString BuildMediaFileFilter(int kind);
// Offers a media file and hands it to the media manager. 1 when a file was
// chosen but is missing or too large, else 0.
int InsertMediaFile(IZCommandParams* params, IZApplication* app, int kind);
} // namespace moranehelper

// Enter media editing, then insert: one body, the kind by row.
MORANE_ROW_FAMILY(ZMediaEditCommand, ZCommandDocument);
// Insert while media editing is on.
MORANE_ROW_FAMILY(ZMediaInsertCommand, ZCommandDocument);
// The two play conditions.
MORANE_ROW_FAMILY(ZMediaPlayCommand, ZCommandDocument);

MORANE_ROW_COMMAND(ZCommand_Video, ZMediaEditCommand, 3145);
MORANE_ROW_COMMAND(ZCommand_Audio, ZMediaEditCommand, 3146);
MORANE_ROW_COMMAND(ZCommand_InsertVideo, ZMediaInsertCommand, 3147);
MORANE_ROW_COMMAND(ZCommand_InsertAudio, ZMediaInsertCommand, 3148);
MORANE_ROW_COMMAND(ZCommand_ClickPlay, ZMediaPlayCommand, 3149);
MORANE_ROW_COMMAND(ZCommand_AutoPlay, ZMediaPlayCommand, 3150);
MORANE_COMMAND(ZCommand_AddPoster, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_DeleteMedia, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_ExitMediaEdit, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(registeredDefaults));
