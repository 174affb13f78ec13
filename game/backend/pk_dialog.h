#pragma once

#include "engine/core/notifications.h"
#include "engine/widgets/edit_box.h"
#include "game/backend/leaderboard_data.h"
#include "game/backend/ruskaven_client_library.h"

namespace kestrune {

class kvoUITableView;
class MultiLangLabelTTF;
class MySprite;
class Sprite;
class TableViewCell;

/// The leaderboard page of the home screen: tabs for all time, the week and the month, a list of 100 lines for each,
/// and the player's own place, notes, looks and name, which they may edit here. A board is fetched the first time
/// its tab is picked and kept while the page lives; the page uploads first when the data has changed.
class PkDialog : public Node, public EditBoxDelegate {
public:
    PkDialog();

    void editBoxEditingDidEnd(EditBox* box) override;
    void editBoxReturn(EditBox* box) override;
    int getTouchRankType() const { return mTouchRankType; }
    void setTouchRankType(int board) { mTouchRankType = board; }

    /// The share of players, in percent, thought to be ahead of `own` notes; no less than 0.01.
    static float getTopNum(float own, float threshold);

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Tab {
        MySprite* button;
        Node* label;
    };

    // pk_dialog.cpp: opening, tabs and boards
    void initView();
    void createTab();
    void clickTab(MySprite* tab);
    void onGetLeaderboard(const ReplyText& boardName, const ReplyText& json);
    void createRank(int board);
    void addTitle(Node& boardNode, int board);
    void addSpinner();
    void removeSpinner();

    // pk_dialog_panel.cpp: the player's own panel, the error view and the observers
    void createRankNode();
    void addOwnLooks(Node& panel);
    void updateTopLabel();
    void createNetwordErr();
    void destroyNetwordErr();
    void updateText();
    void updateProfile();
    void storeName(EditBox* box);

    Weak<EditBox> mNameBox;
    Weak<Node> mAllTimeTitle;
    Weak<Node> mTitleFlourishes[2];
    Weak<Node> mMyRankLabel;
    Weak<Node> mMyRankFlourishes[2];
    Weak<Sprite> mAvatar;
    Weak<MySprite> mFlag;
    Weak<Node> mSpinner;
    Weak<Sprite> mHeadFrame;
    Weak<Node> mRankNode;
    std::vector<Tab> mTabs;
    Weak<Node> mBoardNodes[3];
    Weak<MultiLangLabelTTF> mPlaceLabel;
    Weak<Node> mTopLabel;
    Weak<MultiLangLabelTTF> mCountLabel;
    int mTouchRankType;
    Subscriptions mSubscriptions;
};

/// What the player's own panel shows for a board: the place when they are on it, else the share of players ahead.
struct OwnPlace {
    bool placed = false;
    std::string text;
};
OwnPlace ownPlace(int board);
/// Puts two flourishes either side of a title.
void placeBeside(Node* label, Node* left, Node* right);
/// Fills the cell that a board's list is making with the line of that index.
void fillRankCell(kvoUITableView& table, int board);
/// The player's name as an edit box of `size`, middle-left at `boxAt`, with the pencil at `pencilAt` that opens it.
EditBox* placeNameEditor(Node& panel, Size size, Vec2 boxAt, Vec2 pencilAt, EditBoxDelegate* delegate);

} // namespace kestrune
