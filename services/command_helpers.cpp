#include "services/command_helpers.h"

namespace moranehelper {
int HasActiveDocument(IZApplication* app)
{
    return app && app->GetActiveDocument() ? 1 : 0;
}
} // namespace moranehelper
