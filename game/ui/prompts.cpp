/*
 * Shows short messages that pop in, stay for a while and remove themselves. A code reaches
 * PromptNetDialog through addToast, and init picks the text, panel shape and duration from a table
 * by that code. News about saving goes straight to the director's overlay instead of through a
 * notice, and replaces older news of its kind. PromptDialog shares only the timing in showBriefly.
 */
#include "game/ui/prompts.h"

#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

#include <algorithm>
#include <vector>

namespace kestrune {
namespace {

/// Seconds that a toast stays once it has popped in.
constexpr float shownSeconds = 0.9f;
/// The news of saving is longer, and matters more.
constexpr float savingShownSeconds = 4;

// The defaults let a row name only what differs from a tall toast of 0.9 seconds. Low takes a
// shorter panel with centred text, and Counted fills the toast number from the game data into its
// text.
struct Message {
    const char* key;
    enum { Tall, Low, Counted } kind = Tall;
    float seconds = shownSeconds;
};

/// By code, from 1.
constexpr Message messages[] = {
    {"code1"},
    {"network_slow"},
    {"Turntable_all", Message::Low},
    {"ads_notloaded", Message::Low},
    {"Shop_diamond", Message::Low},
    {"fb_resetData"},
    {"Sync fail"},
    {"unlock_toast", Message::Counted},
    {"code2", Message::Counted},
    {"read_error", Message::Counted},
    {"song_unreadable"},
    {"save_no_room", Message::Tall, savingShownSeconds},
    {"save_no_permission", Message::Tall, savingShownSeconds},
    {"save_damaged", Message::Tall, savingShownSeconds},
    {"save_works_again", Message::Tall, savingShownSeconds},
};

// The waiting time starts at once, so the two phases of the pop-in are added to the seconds. The
// panel is a child of the owner and goes with it.
void showBriefly(Node& owner, Node& panel, float seconds)
{
    constexpr PopIn shape;
    popIn(panel, shape);
    after(owner, shape.growSeconds + shape.settleSeconds + seconds, [&owner] { owner.removeFromParent(); });
}

} // namespace

void postToast(Toast code)
{
    notifyInt(notice::toast, static_cast<int>(code));
}

void addToast(Node& parent, Toast code, int depth)
{
    place(parent, PromptNetDialog::create(static_cast<int>(code)), {.depth = depth, .name = "promptDialog"});
}

void tellOfSaving(SaveTrouble trouble)
{
    constexpr Toast toasts[] = {Toast::SavingAgain, Toast::NoRoomToSave, Toast::NoPermissionToSave,
                                Toast::SaveFileDamaged}; // by trouble
    // Only the latest news holds: the one before, still shown, would lie under it and both would be unreadable.
    Node& overlay = director().getOverlay();
    // Removing a child while walking the children would change the list under the loop, so the old
    // toasts are collected first.
    std::vector<Node*> older;
    for (Node* shown : overlay.getChildren())
        if (const auto* toast = dynamic_cast<PromptNetDialog*>(shown);
            toast && std::ranges::find(toasts, static_cast<Toast>(toast->getUiType())) != std::end(toasts))
            older.push_back(shown);
    for (Node* shown : older)
        shown->removeFromParent();
    addToast(overlay, toasts[static_cast<int>(trouble)]);
}

bool PromptNetDialog::init()
{
    // The table has 15 rows, so code 0 or 16 shows nothing and the node removes itself.
    if (mUiType < 1 || mUiType > std::ssize(messages)) {
        runAction(act::removeSelf());
        return true;
    }
    const Message& message = messages[mUiType - 1];
    const bool low = message.kind == Message::Low;
    Size size{0.8f * windowSize().width, low ? 189.f : 252.f};

    const Size box{0.9f * size.width, low ? 0.8f * size.height : 0};
    Label* label = nullptr;
    if (message.kind == Message::Counted)
        label = textLabel(localText(message.key, gameData().getToastNum()), 35, box);
    else
        label = keyLabel(message.key, 35, box, HAlign::Centre, low ? VAlign::Centre : VAlign::Top);
    // A text of many lines in a long language grows its panel rather than spill over it.
    constexpr float rim = 16;
    // A label 300 high gives 300 + 32 = 332 and a taller panel, while one of 200 leaves it at 252.
    if (!low) size.height = std::max(size.height, label->getContentSize().height + 2 * rim);
    Node* panel = place(*this, blackPanel(size, 200), {.at = windowCentre()});
    place(*panel, label, {.at = size.centre()});
    showBriefly(*this, *panel, message.seconds);
    return true;
}

void PromptDialog::initView()
{
    Node* panel = place(*this, kvo_CreateSprite("dialog/tc_bg_2.png"), {.at = windowCentre()});
    mLabel = place(*panel, keyLabel("Not_unlock", 48),
                   {.at = centre(*panel), .name = "infoTxt", .maxWidth = 0.9f * panel->getWidth()});
    showBriefly(*this, *panel, 0.5f);
}

void PromptDialog::setTitleInfo(std::string_view key)
{
    // Before initView there is no label, and the key is dropped rather than kept for later.
    if (mLabel) mLabel->updateView(key);
}

} // namespace kestrune
