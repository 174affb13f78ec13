/*
 * Keeps one table from class name to opener, which ScreenList constructors fill and openScreen and
 * screenNames read. A screen counts as open only once the driver finds its class name.
 */
#include "tools/drive/screens.h"

#include "engine/core/director.h"

#include <map>

namespace kestrune {
namespace {

// The ScreenLists are globals of other source files, constructed in no fixed order. A static
// inside the function exists from the first call on, whichever list comes first.
auto& openers()
{
    static std::map<std::string, std::function<void(Driver&)>> byClassName;
    return byClassName;
}

} // namespace

ScreenList::ScreenList(std::initializer_list<Screen> screens)
{
    for (const Screen& screen : screens)
        openers()[screen.className] = screen.open;
}

void showOnTop(Node* node)
{
    constexpr int dialogDepth = 9000; // behind the game's toasts and wait overlays
    runningScene()->addChild(node, dialogDepth);
}

std::vector<std::string> screenNames()
{
    std::vector<std::string> names;
    for (const auto& [name, open] : openers())
        names.push_back(name);
    return names;
}

std::string openScreen(Driver& driver, const std::string& className)
{
    constexpr double popInSeconds = 0.5;
    const auto opener = openers().find(className);
    if (opener == openers().end()) return "there is no screen named " + className;
    if (driver.scene() == "SplashScene") { // it would soon take the screen away with it
        director().replaceScene(make<Scene>());
        // The swap needs a frame to take effect before the opener adds to the running scene.
        driver.frame();
    }
    opener->second(driver);
    if (!driver.until(className)) return className + " did not appear";
    driver.wait(popInSeconds);
    return {};
}

} // namespace kestrune
