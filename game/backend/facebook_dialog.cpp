/*
 * Puts the choice to the player: yes applies the server's copy unless mAllDate is empty, no
 * uploads the device's data.
 */
#include "game/backend/facebook_dialog.h"

#include "game/backend/sync_servers.h"

namespace kestrune {

void FacebookDialog::initView()
{
    addQuestion({.title = "fb_Data", .text = "fb_ask", .textSize = 40, .yes = "fb_confirm"});
}

void FacebookDialog::onNo()
{
    SyncServers::getInstance()->uploadUserData();
}

void FacebookDialog::onYes()
{
    if (!mAllDate.empty()) SyncServers::getInstance()->updateUserData(mAllDate);
}

} // namespace kestrune
