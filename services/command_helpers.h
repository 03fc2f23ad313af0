// Small helpers the commands, their bases and the view sink share.
#pragma once

#include "framework/host/application.h"
#include "framework/host/export.h"

namespace moranehelper {
// 1 when the application has an active document.
MORANE_API int HasActiveDocument(IZApplication* app);
} // namespace moranehelper
