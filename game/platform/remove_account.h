#pragma once

#include "engine/core/node.h"

namespace kestrune {

struct HttpResponse;

/// An older yes-or-no question before the player's data is removed. The account panel's deletion view has taken
/// its place, and nothing opens it.
class RemoveAccount : public Node {
public:
    void onNo();
    /// With a login, waits for the server's answer; without one, says goodbye at once.
    void onYes();
    /// The server's answer to a removal. No request asks for it.
    static void onHttpRequestCompleted(const HttpResponse* response);

protected:
    void onEnter() override;

private:
    bool mBuilt = false;
};

/// Says that the data was removed, then ends the game.
class QuitGameDialog : public Node {
protected:
    void onEnter() override;

private:
    bool mBuilt = false;
};

} // namespace kestrune
