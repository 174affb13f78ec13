#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

class kvoUITableView;

/// One language of the language page; a tap switches the game to it.
class LanguageListNewItem : public Sprite {
public:
    static LanguageListNewItem* create(int type, const std::string& displayName);
    bool init() override;

    /// Reuses the row for another language.
    void updateView(int type, const std::string& displayName);
    KESTRUNE_PROPERTY(int, LanguageType);
    KESTRUNE_PROPERTY(std::string, LanguageDisplayName);

private:
    bool isCurrent() const;
    void showChoice();
    void onTouchEnded(const Touch& touch);

    MySelfLabelTTF* mNameLabel = nullptr;
    Sprite* mMark = nullptr;
    bool mMoved = false;
    Subscriptions mSubscriptions;
};

/// The page that lists every language.
class LanguageSetScene : public Dialog {
public:
    static LanguageSetScene* create() { return make<LanguageSetScene>(); }
    KESTRUNE_PROPERTY(std::function<void()>, BackCallback);

private:
    void initView() override;
    void addHeader(float notch);
    void addList(float notch);
    void _cellProcess();
    void onClose();

    kvoUITableView* mList = nullptr;
};

} // namespace kestrune
