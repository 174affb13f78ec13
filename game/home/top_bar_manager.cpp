/*
 * Keeps weak references to the bars in the order of their entry and answers from the last one
 * still alive, so when a screen closes, the bar below it takes over without any call.
 */
#include "game/home/top_bar_manager.h"

#include "game/home/top_bar_layer.h"

namespace kestrune {
namespace {

Vec2 centreInWindow(const Node* box)
{
    return box ? box->toWorld({}) + centre(*box) : Vec2{};
}

} // namespace

TopBarManager* TopBarManager::getInstance()
{
    static auto* const instance = new TopBarManager;
    return instance;
}

TopBarLayer* TopBarManager::getTopBarLayer() const
{
    for (auto bar = mBars.rbegin(); bar != mBars.rend(); ++bar)
        if (*bar) return *bar;
    return nullptr;
}

void TopBarManager::setTopBarLayer(TopBarLayer* bar)
{
    // Removing the old entry first keeps each bar listed once: after A, B and A again the list is
    // B, A. Dead entries go as well, and a null `bar` empties the list.
    std::erase_if(mBars, [bar](const TopBarLayer* known) { return !bar || !known || known == bar; });
    if (bar) mBars.emplace_back(bar);
}

Vec2 TopBarManager::getGoldIconGlobalPos() const
{
    const TopBarLayer* bar = getTopBarLayer();
    return centreInWindow(bar ? bar->getGoldBg() : nullptr);
}

Vec2 TopBarManager::getDiamondIconGlobalPos() const
{
    const TopBarLayer* bar = getTopBarLayer();
    return centreInWindow(bar ? bar->getDiamondBg() : nullptr);
}

} // namespace kestrune
