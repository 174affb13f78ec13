#pragma once

#include "engine/widgets/edit_box.h"
#include "game/ui/dialog.h"

namespace kestrune {

struct HttpResponse;
class MultiLangLabelTTF;

/// The older leaderboard page: the all-time board alone, in a frame over the running scene, with the player's place,
/// flag, notes and name, which they may edit here. It shows the board as it was received and fetches nothing.
class RankDialog : public Dialog, public EditBoxDelegate {
public:
    static RankDialog* create() { return make<RankDialog>(); }

    void editBoxEditingDidEnd(EditBox* box) override { storeName(box); }
    void editBoxReturn(EditBox* box) override { storeName(box); }

private:
    void initView() override;
    void addTitle(Node& frame);
    void addList(Node& frame);
    void addOwnPanel(Node& frame);
    void storeName(EditBox* box);

    Weak<EditBox> mNameBox;
};

/// Takes the direct reply of the all-time board: on success it stores the board and opens the page, else it tells the
/// player. Either way the wait overlay goes.
void onAllTimeBoardReply(const HttpResponse& response);

} // namespace kestrune
