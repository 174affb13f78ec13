#include "game/app/entry.h"

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/text/text_style.h"
#include "game/ui/pictures.h"

#include <algorithm>

namespace kestrune {
namespace {

// TODO(app): the real application object: screen adaptation, loading scene, background upload.
class EmptyApplication : public Application {
public:
    bool onLaunched() override
    {
        files::setDecoder(kvo_DataDecodeFun);
        for (const char* extension : {"png", "jpg"})
            files::enableDecoding(extension, KESTRUNE_RESOURCE_KEY);
        const Size frame = director().getFrameSize();
        director().setDesignSize({720, std::clamp(720 * frame.height / frame.width, 1280.f, 1600.f)});
        director().replaceScene(make<Scene>());
        return true;
    }
    void onEnterBackground() override { director().stopAnimation(); }
    void onEnterForeground() override { director().startAnimation(); }
};

} // namespace

void startLibrary()
{
    logLine("main: the library is loaded");
    setSystemFont("fonts/arial.ttf");
    application() = std::make_unique<EmptyApplication>();
}

} // namespace kestrune
