#pragma once

#include "engine/core/notifications.h"
#include "engine/widgets/edit_box.h"
#include "game/backend/ranking.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/events/activity_item.h"

namespace kestrune {

class Sprite;

/// The page of the current collect-goods event: its picture, a countdown to its end, the track of progress rewards,
/// its board and the player's own place, goods and name. Once the event has ended it offers the rank reward, once.
/// Add it to its parent, then call `initView`.
class SpringtimeRankDialog : public Node, public EditBoxDelegate {
public:
    SpringtimeRankDialog();
    ~SpringtimeRankDialog() override;

    // springtime_rank_dialog.cpp: the page
    void initView();
    void addTipDialog();
    void createTime();
    void createNetwordErr(std::string_view key);
    void onRemoveCircle();

    // springtime_rank_board.cpp: the board's data and the rank reward
    void onGetLeaderboard(const ReplyText& board, const ReplyText& json);
    /// Puts the player's line, with the goods of this device, into a board and stores the board.
    static void updateLeaderboard(const RankList& rows);
    void showRankRewardDialog();

    // springtime_rank_list.cpp: the board's view and the player's panel
    void createRankList();
    Node* onRankSp(const ActivityRankItemInfo& row);
    void createRankNode();
    void addTipBg(Vec2 point, int place);

    // springtime_reward_track.cpp: the progress rewards
    void createReward();
    void onRewardCallback(int reward);
    void updateRewardPos();
    void addRewardTipBg(Vec2 point, int reward);

    void editBoxEditingDidEnd(EditBox* box) override;
    void editBoxReturn(EditBox* box) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildFromStoredRows();
    void requestBoard();
    void onClose();
    void storeName(EditBox* box) const;
    /// A clear layer over the window for a tip; the next touch hides it and removes it soon after.
    Node& addTipLayer(std::string_view name);
    void addRewardStep(Node& bar, int reward, int slot);
    void addOldRewardPage(Node& barNode, int page);
    void addOwnLooks(Node& panel);

    int mRewardPage = -1;
    bool mAddCoin = false;
    bool mAddDiamond = false;
    Weak<EditBox> mNameBox;
    Subscriptions mSubscriptions;
};

/// The lines of a board as the activity manager keeps them.
ActivityRankItemInfo toRankInfo(const RankItemInfo& item);
RankItemInfo fromRankInfo(const ActivityRankItemInfo& info);
/// The board with the player's line, or nothing when the player neither is on it nor beats its last line.
std::optional<RankList> mergeEventBoard(RankList rows, const RankItemInfo& own);

} // namespace kestrune
