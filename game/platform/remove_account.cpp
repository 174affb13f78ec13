/*
 * Builds two dialogs: a question about removing the player's data, and a goodbye that ends the
 * game. Without a login, yes leads straight to the goodbye. With one, it puts up a wait of ten
 * seconds, and onHttpRequestCompleted() ends that wait and says goodbye only on a good reply. The
 * question removes itself on either answer, so the later steps are static or free functions that
 * need no dialog.
 */
#include "game/platform/remove_account.h"

#include "engine/io/store.h"
#include "engine/net/http.h"
#include "game/backend/sync_servers.h"
#include "game/platform/login_delegate.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"
#include "game/ui/prompts.h"
#include "game/ui/wait_overlays.h"

#include <rapidjson/document.h>

namespace kestrune {
namespace {

constexpr int waitSeconds = 10;
constexpr int goodbyeDepth = 9999;
constexpr float goodbyeSeconds = 0.9f;
constexpr char clearDataKey[] = "clearData";
constexpr Colour captionColour{255, 255, 255};

/// A clear backdrop that keeps every touch from what lies behind.
void addBackdrop(Node& dialog)
{
    swallowTouches(*place(dialog, blackPanel(windowSize(), 0), {.at = windowCentre()}));
}

void sayGoodbye()
{
    addToScene(make<QuitGameDialog>(), goodbyeDepth);
}

void failed()
{
    postToast(Toast::NoNetwork);
}

} // namespace

void RemoveAccount::onEnter()
{
    Node::onEnter();
    // onEnter() can run again when the node comes back into the scene. The exchange sets the flag
    // and returns its old value, so the children are built once.
    if (std::exchange(mBuilt, true)) return;
    addBackdrop(*this);
    Sprite& panel = *place(*this, kvo_CreateSprite("zhUi/bg_d.png"), {.at = windowCentre(), .depth = 1, .name = "bg1"});
    popIn(panel);
    // The texts scale with the panel: at a width of 600 the title may take 540 and the tip 510.
    const float width = panel.getWidth();
    place(panel, keyLabel("remove_data", 48), {.at = perVec(panel, 0.5f, 0.86f), .maxWidth = 0.9f * width});
    place(panel, kvo_CreateSprite("set/yc_jth.png"), {.at = perVec(panel, 0.5f, 0.62f)});
    place(panel, keyLabel("remove_tip", 34, {0.85f * width, 0}),
          {.at = perVec(panel, 0.5f, 0.38f), .colour = {196, 210, 255}});
    MySprite* no = place(panel, kvo_CreateMySprite(GameData::getBtnStr("zhUi", "/hp_anniu.png"), [this] { onNo(); }),
                         {.at = perVec(panel, 0.28f, 0.14f), .name = "mNoBtn"});
    addCaption(*no, "fb_reject", 38, captionColour);
    MySprite* yes = place(panel, kvo_CreateMySprite(GameData::getBtnStr("zhUi", "/button_s.png"), [this] { onYes(); }),
                          {.at = perVec(panel, 0.72f, 0.14f), .name = "mYesBtn"});
    addCaption(*yes, "confirm", 38, captionColour);
}

void RemoveAccount::onNo()
{
    playSound(sfx::button);
    removeFromParent();
}

void RemoveAccount::onYes()
{
    playSound(sfx::button);
    // No uid means no account, hence no reply to wait for.
    if (LoginDelegate::getInstance()->getLoginUid().empty()) {
        sayGoodbye();
    } else if (ProgressTouchDialog* wait = ProgressTouchDialog::show(waitSeconds)) {
        // Reached only when show() returned an overlay; without one no timeout is set, and the
        // question still closes.
        wait->setTimeoutCallback(failed);
    }
    removeFromParent();
}

void RemoveAccount::onHttpRequestCompleted(const HttpResponse* response)
{
    // Comes before the reply is judged, so the wait ends on failure as well.
    ProgressTouchDialog::hide();
    rapidjson::Document reply;
    // The tests stop at the first that fails, so GetInt() is reached only for an integer. A null
    // response, a broken body, {"result":0} and {"result":"1"} all count as not removed;
    // {"result":1} passes.
    const bool removed = response && response->succeeded && !reply.Parse(response->body.c_str()).HasParseError() &&
                         reply.IsObject() && reply.HasMember("result") && reply["result"].IsInt() &&
                         reply["result"].GetInt() == 1;
    if (!removed) return failed();
    // Cleared only after the server has confirmed; a failed removal returns above and leaves it.
    SyncServers::getInstance()->setLoginSign(false);
    sayGoodbye();
}

void QuitGameDialog::onEnter()
{
    Node::onEnter();
    if (std::exchange(mBuilt, true)) return;
    addBackdrop(*this);
    const Size window = windowSize();
    NineSlice& panel = *place(*this, blackPanel({0.8f * window.width, 252}, 200), {.at = windowCentre(), .depth = 1});
    place(panel, keyLabel("remove_success", 35, {0.9f * panel.getWidth(), 0}), {.at = centre(panel)});
    // The 0.9 seconds start when the pop-in has ended, so the text can be read at full size.
    popIn(panel, {}, [this] {
        after(*this, goodbyeSeconds, [this] {
            store().remove(clearDataKey);
            director().end();
            // Last, because it may free the dialog that this callback belongs to.
            removeFromParent();
        });
    });
}

} // namespace kestrune
